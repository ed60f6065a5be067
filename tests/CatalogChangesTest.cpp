// CatalogChanges: four optional lists, each absent, empty or filled.
#include "RecordChecks.h"

#include <pelk/CatalogChangesMarshaller.h>
#include <pelk/MediaMarshaller.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

const char* const kDefaultText = "CatalogChanges; added='none'; changed='none'; deleted='none'; moved='none'";

Media named(const std::string& name) {
    Media m;
    m.setName(name);
    return m;
}

CatalogChanges changes(const MediaList& added, const MediaList& changed, const MediaIds& deleted,
                       const MovedMediaList& movedList) {
    CatalogChanges c;
    c.setAdded(added);
    c.setChanged(changed);
    c.setDeleted(deleted);
    c.setMoved(movedList);
    return c;
}

CatalogChanges deleted(const MediaIds& ids) {
    CatalogChanges c;
    c.setDeleted(ids);
    return c;
}

TEST(CatalogChangesRecord, DefaultWireAndText) {
    expectWire<CatalogChangesMarshaller>(CatalogChanges(), zeros(4));
    expectText(CatalogChanges(), kDefaultText);
}

TEST(CatalogChangesRecord, AnEmptyListIsPresent) {
    const CatalogChanges c = deleted(MediaIds{});
    expectWire<CatalogChangesMarshaller>(c, concat({{0, 0, 1}, le32(0), {0}}));
    expectText(c, "CatalogChanges; added='none'; changed='none'; deleted=[]; moved='none'");
    expectOrdered<CatalogChanges>({{CatalogChanges(), c}});
}

TEST(CatalogChangesRecord, OneMovedMedium) {
    CatalogChanges c;
    c.setMoved({movedMediaOf(3, 0)});
    expectWire<CatalogChangesMarshaller>(c, concat({{0, 0, 0, 1}, le32(1), le32(3), le32(0)}));
    EXPECT_EQ(CatalogChangesMarshaller::SizeOf(c), 16);
    expectText(c, "CatalogChanges; added='none'; changed='none'; deleted='none'; "
                  "moved=[MovedMedia; moved_media_id=3; new_position=0]");
}

TEST(CatalogChangesRecord, EveryListInOrder) {
    Media withPsp = named("b");
    withPsp.setProductSpecificParameters(ProductSpecificParameters());
    withPsp.setThickness(-3);
    const CatalogChanges c = changes({named("a"), withPsp}, {Media()}, {7, -1}, {movedMediaOf(1, 9), movedMediaOf(2, 0)});
    expectWire<CatalogChangesMarshaller>(
        c, concat({{1}, le32(2), encodedBytes<MediaMarshaller>(named("a")), encodedBytes<MediaMarshaller>(withPsp), {1}, le32(1), zeros(60), {1}, le32(2), le32(7),
                   le32(-1), {1}, le32(2), le32(1), le32(9), le32(2), le32(0)}));
    expectText(c, "CatalogChanges; added=[" + named("a").toString() + ", " + withPsp.toString() + "]; changed=[" +
                      Media().toString() +
                      "]; deleted=[7, -1]; moved=[MovedMedia; moved_media_id=1; new_position=9, MovedMedia; "
                      "moved_media_id=2; new_position=0]");
    EXPECT_EQ(c.getAdded()[1].getProductSpecificParameters(), ProductSpecificParameters());
    EXPECT_EQ(c.getDeleted(), (MediaIds{7, -1}));
}

TEST(CatalogChangesRecord, AnyNonZeroPresenceByteMeansPresent) {
    expectReencodedAs<CatalogChangesMarshaller>(
        concat({{2}, le32(0), {0xff}, le32(-4), {0x80}, le32(1), le32(5), {7}, le32(0)}),
        concat({{1}, le32(0), {1}, le32(0), {1}, le32(1), le32(5), {1}, le32(0)}));
    const CatalogChanges c =
        CatalogChangesMarshaller::Decode(streamWith(concat({{0}, {9}, le32(-4), {0, 0}})), nullptr);
    EXPECT_TRUE(c.hasChanged()) << "a negative count is a present empty list";
    EXPECT_TRUE(c.getChanged().empty());
}

TEST(CatalogChangesRecord, OrderFollowsTheFields) {
    auto with = [](auto change) { return recordWith<CatalogChanges>(change); };
    const CatalogChanges blank;
    expectOrdered<CatalogChanges>({
        {deleted({1, 2}), deleted({1, 2, 5})},
        {deleted({-1}), deleted({0})},
        {deleted({}), deleted({INT32_MIN})},
        {blank, with([](auto& c) { c.setMoved({}); })},
        {with([](auto& c) { c.setMoved({movedMediaOf(1, 9)}); }), with([](auto& c) { c.setMoved({movedMediaOf(2, 0)}); })},
        {with([](auto& c) { c.setMoved({movedMediaOf(1, 9)}); }), with([](auto& c) { c.setMoved({movedMediaOf(1, 9), movedMediaOf(0, 0)}); })},
        {with([](auto& c) { c.setAdded({named("a")}); }), with([](auto& c) { c.setAdded({named("a"), Media()}); })},
        {with([](auto& c) { c.setChanged({named("a"), named("z")}); }), with([](auto& c) { c.setChanged({named("b")}); })},
        {with([](auto& c) { c.setChanged({Media()}); }), with([](auto& c) {
             Media m;
             m.setProductSpecificParameters(ProductSpecificParameters());
             c.setChanged({m});
         })},
        // The first field that differs decides, whatever follows it.
        {changes({}, {named("z")}, {9}, {movedMediaOf(9, 9)}), with([](auto& c) { c.setAdded({Media()}); })},
        {with([](auto& c) { c.setMoved({movedMediaOf(0, 0)}); }), with([](auto& c) { c.setDeleted({}); })},
    });
    expectEquivalent(deleted({4, 5}), deleted({4, 5}));
}

TEST(CatalogChangesRecord, ACopyOwnsItsMedia) {
    Media withPsp = named("m");
    ProductSpecificParameters psp;
    psp.setMediaFamily("Bond");
    withPsp.setProductSpecificParameters(psp);
    auto original = std::make_unique<CatalogChanges>(changes({withPsp}, {}, {1}, {movedMediaOf(1, 2)}));
    CatalogChanges copy(*original);
    CatalogChanges assigned;
    assigned = *original;
    original->setAdded({});
    original->clearMoved();
    original.reset();
    for (const CatalogChanges* c : {&copy, &assigned}) {
        EXPECT_EQ(c->getAdded(), MediaList{withPsp});
        EXPECT_EQ(c->getAdded()[0].getProductSpecificParameters().getMediaFamily(), "Bond");
        EXPECT_EQ(c->getMoved(), MovedMediaList{movedMediaOf(1, 2)});
    }

    MediaList fetched = copy.getAdded();
    fetched[0].setProductSpecificParameters(ProductSpecificParameters());
    MediaList source{named("s")};
    CatalogChanges c;
    c.setChanged(source);
    source[0].setName("later");
    EXPECT_EQ(copy.getAdded(), MediaList{withPsp});
    EXPECT_EQ(c.getChanged(), MediaList{named("s")});
    EXPECT_EQ(c.getOrDefaultChanged({}), MediaList{named("s")});
}

TEST(CatalogChangesRecord, HostileCountsFailInOrder) {
    expectNothingDecodes<CatalogChangesMarshaller>(concat({{1}, le32(INT32_MAX), zeros(60)}));
    expectNothingDecodes<CatalogChangesMarshaller>(concat({{0, 0, 1}, le32(INT32_MAX), zeros(8)}));
    expectNothingDecodes<CatalogChangesMarshaller>(concat({{0, 0, 0, 1}, le32(INT32_MAX), zeros(8)}));
}

}  // namespace
