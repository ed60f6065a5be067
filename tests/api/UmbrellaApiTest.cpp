// pelk.h alone gives the whole interface.
#include <pelk/pelk.h>

#include <gtest/gtest.h>

TEST(UmbrellaHeader, BringsInTheInterface) {
    using namespace vusk::iface::pelk;
    EXPECT_EQ(ToString(MediaFormat()), "MediaFormat; id=FORMATID_FORMAT_A3; width=0; length=0; region_list=[]; name=; imperial_name=");
    EXPECT_EQ(ToString(REGION_US), "REGION_US");
}
