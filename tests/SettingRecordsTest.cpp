// SettingItem and PossibleValues: comparison, text form and wire form.
#include "SettingSupport.h"
#include "TestSupport.h"

#include <pelk/PossibleValues.h>
#include <pelk/PossibleValuesMarshaller.h>
#include <pelk/SettingItem.h>
#include <pelk/SettingItemMarshaller.h>
#include <pelk/ToString.h>

#include <quorv/ByteStream.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::StreamError;

PossibleValues possible(const SettingKeys& subKeys, const SettingValuesList& values) {
    PossibleValues p;
    p.setSubKeys(subKeys);
    p.setValues(values);
    return p;
}

// Produces the wire bytes and checks the round trip on the way: SizeOf must agree with what Encode
// wrote, Decode must give back an equal record, and no byte may be left over. These are EXPECT
// checks, so a mismatch is reported and the bytes still reach the caller's own comparison. The
// marshaller comes first in the template list so that callers name it while the record type is
// deduced.
template <class Marshaller, class Record>
Bytes encoded(const Record& record) {
    auto s = emptyStream();
    Marshaller::Encode(s, record, nullptr);
    EXPECT_EQ(Marshaller::SizeOf(record), static_cast<int>(s->Size()));
    EXPECT_EQ(Marshaller::Decode(s, nullptr), record) << "decodes back";
    EXPECT_EQ(s->Remaining(), 0u) << "and reads exactly what was written";
    return s->Bytes();
}

TEST(SettingRecords, DefaultsAreEmpty) {
    // Two empty strings, each a four-byte length of 0. The eight zeros expected for PossibleValues
    // below are two list counts instead.
    EXPECT_EQ(encoded<SettingItemMarshaller>(SettingItem()), zeros(8));
    EXPECT_EQ(SettingItem().toString(), "SettingItem; key=; value=");
    EXPECT_EQ(encoded<PossibleValuesMarshaller>(PossibleValues()), zeros(8));
    EXPECT_EQ(PossibleValues().toString(), "PossibleValues; sub_keys=[]; values=[]");
}

TEST(SettingRecords, TextFormIsUnescaped) {
    EXPECT_EQ(settingItem("k", "1").toString(), "SettingItem; key=k; value=1");
    // The value holds the separator itself, so the text has two "value=" parts and cannot be split
    // back into fields reliably.
    EXPECT_EQ(settingItem("k", "v; value=w").toString(), "SettingItem; key=k; value=v; value=w");
    const PossibleValues p = possible({"a", "b"}, {{"x", "y"}, {"z"}});
    EXPECT_EQ(p.toString(), "PossibleValues; sub_keys=[a, b]; values=[[x, y], [z]]");
    EXPECT_EQ(ToString(p), p.toString());
    EXPECT_EQ(ToString(settingItem("k", "1")), "SettingItem; key=k; value=1");
    // The outer list has one element, an empty list, which must stay distinct from no lists at
    // all: [[]] rather than [].
    EXPECT_EQ(possible({}, {{}}).toString(), "PossibleValues; sub_keys=[]; values=[[]]");
}

TEST(SettingRecords, WireFormIsTheFieldsInOrder) {
    EXPECT_EQ(encoded<SettingItemMarshaller>(settingItem("k", "1")), concat({wireString("k"), wireString("1")}));
    // The explicit length 3 keeps the NUL inside the key; built from the bare literal, the string
    // would stop after "a".
    EXPECT_EQ(encoded<SettingItemMarshaller>(settingItem(std::string("a\0b", 3), "")),
              concat({wireString(std::string("a\0b", 3)), le32(0)}));
    // No sub keys, then one list, then that list's own count of 0: twelve bytes.
    EXPECT_EQ(encoded<PossibleValuesMarshaller>(possible({}, {{}})), concat({le32(0), le32(1), le32(0)}));
    EXPECT_EQ(encoded<PossibleValuesMarshaller>(possible({"a", ""}, {{"x", "y"}, {}})),
              concat({le32(2), wireString("a"), le32(0), le32(2), le32(2), wireString("x"), wireString("y"), le32(0)}));
}

// The key decides before the value, so ("a", "z") is less than ("b", "a"). Strings compare by
// byte: "B" (0x42) comes before "a" (0x61), a prefix comes before the longer string, and 0x7f
// before 0x80 holds only if bytes count as unsigned.
TEST(SettingRecords, ComparisonGoesFieldByField) {
    // Each pair: the first is less than the second.
    const std::pair<SettingItem, SettingItem> items[] = {
        {settingItem("a", "z"), settingItem("b", "a")},
        {settingItem("k", "a"), settingItem("k", "b")},
        {settingItem("B", "z"), settingItem("a", "a")},
        {settingItem("a", "z"), settingItem("ab", "")},
        {settingItem("", "\x7f"), settingItem("", "\x80")},
    };
    for (const auto& [less, more] : items) {
        EXPECT_TRUE(less < more) << less << " < " << more;
        EXPECT_FALSE(more < less);
        EXPECT_TRUE(less != more && less <= more && more > less && more >= less);
    }
    EXPECT_EQ(settingItem("k", "v"), settingItem("k", "v"));
    EXPECT_FALSE(settingItem("k", "v") < settingItem("k", "v"));

    // Sub keys outrank values, so {"a"} sorts before {"a", ""} although its values are the larger
    // ones. Among values the first differing list decides: [[x], [b]] is less than [[y]] despite
    // being longer.
    const std::pair<PossibleValues, PossibleValues> possibles[] = {
        {possible({}, {}), possible({}, {{}})},
        {possible({"a"}, {{"z"}}), possible({"a", ""}, {})},
        {possible({"a"}, {{"x"}}), possible({"a"}, {{"x", ""}})},
        {possible({"a"}, {{"x"}, {"b"}}), possible({"a"}, {{"y"}})},
    };
    for (const auto& [less, more] : possibles) {
        EXPECT_TRUE(less < more) << less << " < " << more;
        EXPECT_FALSE(more < less);
        EXPECT_NE(less, more);
    }
    EXPECT_EQ(possible({"a"}, {{"x"}, {}}), possible({"a"}, {{"x"}, {}}));
}

TEST(SettingRecords, AccessorsHandOutCopies) {
    SettingValuesList values{{"x"}};
    PossibleValues p;
    p.setValues(values);
    values[0].push_back("changed");
    EXPECT_EQ(p.getValues(), (SettingValuesList{{"x"}})) << "the setter stored its own copy";
    SettingValuesList got = p.getValues();
    got.clear();
    EXPECT_EQ(p.getValues().size(), 1u) << "the getter returned a copy";
}

TEST(SettingRecords, AStreamCutShortFailsInOrder) {
    // 28 bytes: 4 for the sub key count, 5 for "a", 4 for the number of lists, 4 for the inner
    // count, 5 for "x" and 6 for "yz".
    const Bytes wire = concat({le32(1), wireString("a"), le32(1), le32(2), wireString("x"), wireString("yz")});
    auto whole = streamWith(wire);
    EXPECT_EQ(PossibleValuesMarshaller::Decode(whole, nullptr), possible({"a"}, {{"x", "yz"}}));
    // Tries each proper prefix, the empty one included. A cut on a field boundary must fail too:
    // at 4 the count has been read, but the key it promises is absent.
    for (std::size_t cut = 0; cut < wire.size(); ++cut) {
        auto cutShort = streamWith(Bytes(wire.begin(), wire.begin() + static_cast<long>(cut)));
        EXPECT_THROW(PossibleValuesMarshaller::Decode(cutShort, nullptr), StreamError) << cut;
    }
    const Bytes itemWire = concat({wireString("k"), wireString("v")});
    // At cut 5 the key is complete and the failure comes from reading the value's length.
    for (std::size_t cut = 0; cut < itemWire.size(); ++cut) {
        auto cutShort = streamWith(Bytes(itemWire.begin(), itemWire.begin() + static_cast<long>(cut)));
        EXPECT_THROW(SettingItemMarshaller::Decode(cutShort, nullptr), StreamError) << cut;
    }
}

}  // namespace
