// MediaQuery: thirteen optional conditions, each with its presence byte.
#include "RecordChecks.h"

#include <pelk/MediaQueryMarshaller.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

const char* const kDefaultText =
    "MediaQuery; name='none'; type='none'; is_tab='none'; is_insert='none'; min_width='none'; max_width='none'; "
    "min_length='none'; max_length='none'; min_weight='none'; max_weight='none'; color_name='none'; "
    "punch_count='none'; cycle_length='none'";

MediaQuery fullQuery() {
    MediaQuery q;
    q.setName("n");
    q.setType("");
    q.setIsTab(false);
    q.setIsInsert(true);
    q.setMinWidth(300);
    q.setMaxWidth(100);
    q.setMinLength(-1);
    q.setMaxLength(2);
    q.setMinWeight(3);
    q.setMaxWeight(4);
    q.setColorName("blue");
    q.setPunchCount(0);
    q.setCycleLength(INT32_MIN);
    return q;
}

TEST(MediaQueryRecord, DefaultWireAndText) {
    expectWire<MediaQueryMarshaller>(MediaQuery(), zeros(13));
    expectText(MediaQuery(), kDefaultText);
    EXPECT_EQ(MediaQueryMarshaller::Decode(streamWith(zeros(13)), nullptr), MediaQuery());
}

TEST(MediaQueryRecord, OnePresentField) {
    MediaQuery q;
    q.setMaxWeight(200);
    expectWire<MediaQueryMarshaller>(q, concat({zeros(9), {1}, le32(200), zeros(3)}));
    EXPECT_EQ(MediaQueryMarshaller::SizeOf(q), 17);
}

TEST(MediaQueryRecord, EveryFieldPresent) {
    const MediaQuery q = fullQuery();
    expectWire<MediaQueryMarshaller>(
        q, concat({{1}, wireString("n"), {1}, wireString(""), {1, 0}, {1, 1}, {1}, le32(300), {1}, le32(100), {1},
                   le32(-1), {1}, le32(2), {1}, le32(3), {1}, le32(4), {1}, wireString("blue"), {1}, le32(0), {1},
                   le32(INT32_MIN)}));
    expectText(q,
               "MediaQuery; name=n; type=; is_tab=0; is_insert=1; min_width=300; max_width=100; min_length=-1; "
               "max_length=2; min_weight=3; max_weight=4; color_name=blue; punch_count=0; cycle_length=-2147483648");
    EXPECT_GT(q.getMinWidth(), q.getMaxWidth()) << "a minimum above its maximum is kept";
}

TEST(MediaQueryRecord, OrderIsFieldByFieldWithAbsentFirst) {
    auto with = [](auto change) { return recordWith<MediaQuery>(change); };
    const MediaQuery blank;
    expectOrdered<MediaQuery>({
        {blank, with([](auto& q) { q.setIsTab(false); })},
        {with([](auto& q) { q.setIsTab(false); }), with([](auto& q) { q.setIsTab(true); })},
        {blank, with([](auto& q) { q.setName(""); })},
        {with([](auto& q) { q.setName("b"); }), with([](auto& q) { q.setName("ba"); })},
        {with([](auto& q) { q.setMinWidth(-1); }), with([](auto& q) { q.setMinWidth(0); })},
        // The first field that differs decides.
        {with([](auto& q) { q.setCycleLength(5); }), with([](auto& q) { q.setColorName(""); })},
        {with([](auto& q) {
             q.setName("a");
             q.setMaxWeight(9);
         }),
         with([](auto& q) { q.setName("b"); })},
    });
    expectEquivalent(fullQuery(), fullQuery());
}

}  // namespace
