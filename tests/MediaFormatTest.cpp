// MediaFormat: wire form, text and order.
#include "RecordChecks.h"

#include <pelk/MediaFormatMarshaller.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

MediaFormat format(FormatId id, int width, int length, const RegionList& regions = {}, const std::string& name = "",
                   const std::string& imperialName = "") {
    MediaFormat f;
    f.setId(id);
    f.setWidth(width);
    f.setLength(length);
    f.setRegionList(regions);
    f.setName(name);
    f.setImperialName(imperialName);
    return f;
}

TEST(MediaFormatRecord, DefaultWireAndText) {
    expectWire<MediaFormatMarshaller>(MediaFormat(), zeros(24));
    expectText(MediaFormat(),
               "MediaFormat; id=FORMATID_FORMAT_A3; width=0; length=0; region_list=[]; name=; imperial_name=");
}

TEST(MediaFormatRecord, EveryFieldInOrder) {
    const MediaFormat a4 = format(FORMATID_FORMAT_A4, 210, -297, {REGION_US, REGION_ASIA}, "A4", "8.27x11.69");
    expectWire<MediaFormatMarshaller>(a4, concat({le32(1), le32(210), le32(-297), le32(2), le32(0), le32(1),
                                                  wireString("A4"), wireString("8.27x11.69")}));
    expectText(a4, "MediaFormat; id=FORMATID_FORMAT_A4; width=210; length=-297; region_list=[REGION_US, REGION_ASIA]; "
                   "name=A4; imperial_name=8.27x11.69");
    EXPECT_EQ(a4.getRegionList(), (RegionList{REGION_US, REGION_ASIA}));
    EXPECT_EQ(a4.getImperialName(), "8.27x11.69");
}

TEST(MediaFormatRecord, NamesArePrintedUnescaped) {
    expectText(format(FORMATID_FORMAT_A3, 0, 0, {}, "x; name=y", "]["),
               "MediaFormat; id=FORMATID_FORMAT_A3; width=0; length=0; region_list=[]; name=x; name=y; "
               "imperial_name=][");
}

TEST(MediaFormatRecord, OrderFollowsTheFields) {
    expectOrdered<MediaFormat>({
        {format(FORMATID_FORMAT_A3, INT32_MAX, INT32_MAX, {REGION_REST_OF_THE_WORLD}, "z", "z"),
         format(FORMATID_FORMAT_A4, 0, 0)},
        {format(FORMATID_FORMAT_A3, -1, 9), format(FORMATID_FORMAT_A3, 0, 0)},
        {format(FORMATID_FORMAT_A3, 0, -1, {REGION_ASIA}), format(FORMATID_FORMAT_A3, 0, 0)},
        {format(FORMATID_FORMAT_A3, 0, 0, {REGION_US}, "z"), format(FORMATID_FORMAT_A3, 0, 0, {REGION_US, REGION_US})},
        {format(FORMATID_FORMAT_A3, 0, 0, {REGION_ASIA, REGION_ASIA}),
         format(FORMATID_FORMAT_A3, 0, 0, {REGION_REST_OF_THE_WORLD})},
        {format(FORMATID_FORMAT_A3, 0, 0, {}, "a", "z"), format(FORMATID_FORMAT_A3, 0, 0, {}, "b", "a")},
        {format(FORMATID_FORMAT_A3, 0, 0, {}, "a", "a"), format(FORMATID_FORMAT_A3, 0, 0, {}, "a", "\xff")},
    });
    expectEquivalent(format(FORMATID_FORMAT_A5, 1, 2, {REGION_US}, "n", "i"),
                     format(FORMATID_FORMAT_A5, 1, 2, {REGION_US}, "n", "i"));
}

}  // namespace
