// ReadResult, HtProfileSet and MediapackCmSet: wire form, text, order and deep copies.
#include "RecordChecks.h"

#include <pelk/HtProfileSetMarshaller.h>
#include <pelk/MediapackCmSetMarshaller.h>
#include <pelk/ReadResultMarshaller.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

ReadResult result(ReadError error, int line, const std::string& message) {
    ReadResult r;
    r.setError(error);
    r.setLine(line);
    r.setMessage(message);
    return r;
}

HtProfileSet profile(const std::string& ht, const std::string& profileName, const std::string& path) {
    HtProfileSet p;
    p.setHt(ht);
    p.setProfile(profileName);
    p.setPath(path);
    return p;
}

ParameterDetail detail(const std::string& key) {
    ParameterDetail d;
    d.setKey(key);
    return d;
}

MediapackCmSet cmSet(const HtProfileSetList& profiles, const ParameterDetails& details = {}) {
    MediapackCmSet s;
    s.setHtProfiles(profiles);
    s.setParameterDetails(details);
    return s;
}

TEST(ReadResultRecord, WireAndText) {
    expectWire<ReadResultMarshaller>(ReadResult(), zeros(12));
    expectText(ReadResult(), "ReadResult; error=READERROR_NO_FILE; line=0; message=");
    const ReadResult r = result(READERROR_SYNTAX_ERROR, 42, "x");
    expectWire<ReadResultMarshaller>(r, Bytes{1, 0, 0, 0, 42, 0, 0, 0, 1, 0, 0, 0, 'x'});
    expectText(r, "ReadResult; error=READERROR_SYNTAX_ERROR; line=42; message=x");
}

TEST(ReadResultRecord, OrderIsErrorThenLineThenMessage) {
    expectOrdered<ReadResult>({
        {result(READERROR_NO_FILE, -1, "z"), result(READERROR_NO_FILE, 0, "a")},
        {result(READERROR_NO_FILE, 100, "z"), result(READERROR_SYNTAX_ERROR, 0, "")},
        {result(static_cast<ReadError>(-3), 0, ""), result(READERROR_NO_FILE, 0, "")},
        {result(READERROR_MEDIACATALOG_FULL, 1, "a"), result(READERROR_MEDIACATALOG_FULL, 1, "a\x01")},
    });
    expectEquivalent(result(READERROR_INVALID_ELEMENT, 3, "m"), result(READERROR_INVALID_ELEMENT, 3, "m"));
}

TEST(HtProfileSetRecord, WireTextAndOrder) {
    expectWire<HtProfileSetMarshaller>(HtProfileSet(), zeros(12));
    expectText(HtProfileSet(), "HtProfileSet; ht=; profile=; path=");
    const HtProfileSet p = profile("h", "pr", "/a b");
    expectWire<HtProfileSetMarshaller>(p, concat({wireString("h"), wireString("pr"), wireString("/a b")}));
    expectText(p, "HtProfileSet; ht=h; profile=pr; path=/a b");
    expectOrdered<HtProfileSet>({
        {profile("a", "z", "z"), profile("b", "a", "a")},
        {profile("a", "a", "z"), profile("a", "b", "")},
        {profile("a", "a", ""), profile("a", "a", "a")},
    });
}

TEST(MediapackCmSetRecord, DefaultWireAndText) {
    expectWire<MediapackCmSetMarshaller>(MediapackCmSet(), zeros(20));
    expectText(MediapackCmSet(),
               "MediapackCmSet; family_name=; version=; pack_segment=; ht_profiles=[]; parameter_details=[]");
}

TEST(MediapackCmSetRecord, ListsCarryTheirRecords) {
    const MediapackCmSet one = cmSet({HtProfileSet()});
    expectWire<MediapackCmSetMarshaller>(one, concat({zeros(12), le32(1), zeros(12), le32(0)}));
    EXPECT_EQ(MediapackCmSetMarshaller::SizeOf(one), 32);
    expectText(one, "MediapackCmSet; family_name=; version=; pack_segment=; ht_profiles=[HtProfileSet; ht=; "
                    "profile=; path=]; parameter_details=[]");

    MediapackCmSet full = cmSet({profile("a", "b", "c"), profile("d", "", "")}, {detail("k"), detail("")});
    full.setFamilyName("f");
    full.setVersion("1.2");
    full.setPackSegment("s");
    expectWire<MediapackCmSetMarshaller>(
        full, concat({wireString("f"), wireString("1.2"), wireString("s"), le32(2), wireString("a"), wireString("b"),
                      wireString("c"), wireString("d"), zeros(8), le32(2), wireString("k"), zeros(23), zeros(27)}));
    expectText(full,
               "MediapackCmSet; family_name=f; version=1.2; pack_segment=s; ht_profiles=[HtProfileSet; ht=a; "
               "profile=b; path=c, HtProfileSet; ht=d; profile=; path=]; parameter_details=[ParameterDetail; key=k; "
               "group=; parameter_type=PARAMETERTYPE_INTEGER; range='none'; unit='none'; enum_values='none'; "
               "visible=0; editable=0; licensed=0; critical=0; scope=SCOPETYPE_MEDIA; defaultvalue=, ParameterDetail; "
               "key=; group=; parameter_type=PARAMETERTYPE_INTEGER; range='none'; unit='none'; enum_values='none'; "
               "visible=0; editable=0; licensed=0; critical=0; scope=SCOPETYPE_MEDIA; defaultvalue=]");
}

TEST(MediapackCmSetRecord, OrderComparesTheListsElementByElement) {
    MediapackCmSet named;
    named.setPackSegment("a");
    expectOrdered<MediapackCmSet>({
        {cmSet({profile("a", "", "")}), cmSet({profile("a", "", ""), HtProfileSet()})},
        {cmSet({profile("a", "z", "")}), cmSet({profile("b", "", "")})},
        {cmSet({}, {detail("a")}), cmSet({}, {detail("a"), detail("")})},
        {cmSet({}, {detail("a")}), cmSet({}, {detail("b")})},
        {cmSet({profile("z", "", "")}, {detail("z")}), named},
    });
}

TEST(MediapackCmSetRecord, ACopyOwnsItsLists) {
    ParameterDetail withRange = detail("k");
    Range r;
    r.setMax(3);
    withRange.setRange(r);
    auto original = std::make_unique<MediapackCmSet>(cmSet({profile("a", "b", "c")}, {withRange}));
    const MediapackCmSet copy(*original);
    HtProfileSetList fetched = original->getHtProfiles();
    fetched[0].setHt("changed");
    EXPECT_EQ(original->getHtProfiles()[0].getHt(), "a") << "the getter hands out a copy";
    original.reset();
    EXPECT_EQ(copy.getHtProfiles(), (HtProfileSetList{profile("a", "b", "c")}));
    EXPECT_EQ(copy.getParameterDetails()[0].getRange().getMax(), 3);
}

}  // namespace
