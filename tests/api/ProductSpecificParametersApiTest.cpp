// The product-specific parameter record through the shared library alone.
#include <pelk/ProductSpecificParameters.h>
#include <pelk/ProductSpecificParametersMarshaller.h>
#include <pelk/ToString.h>
#include <keblog/capture.h>
#include <quorv/ByteStream.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ByteStream;

TEST(ProductSpecificParametersApi, AccessorsComparisonTextAndWire) {
    ProductSpecificParameters r;
    r.setSurface(SURFACE_COATED_1SIDED);
    r.setXElongation1Lef(-2);
    r.setMediaFamily("Bond");
    EXPECT_TRUE(r.hasMediaFamily());
    EXPECT_EQ(r.getOrDefaultVersion("none"), "none");
    keblog::Capture capture;
    try {
        r.getVersion();
        FAIL() << "no exception";
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad cast");
    }
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"Optional not assigned"});

    const ProductSpecificParameters copy = r;
    EXPECT_TRUE(copy == r);
    EXPECT_TRUE(ProductSpecificParameters() < r);
    EXPECT_EQ(ToString(r).rfind("ProductSpecificParameters; surface=SURFACE_COATED_1SIDED; oriented='none'", 0), 0u);

    auto stream = std::make_shared<ByteStream>(263);
    ASSERT_EQ(ProductSpecificParametersMarshaller::SizeOf(r), 263);
    ProductSpecificParametersMarshaller::Encode(stream, r, nullptr);
    EXPECT_EQ(stream->Size(), 263u);
    EXPECT_EQ(ProductSpecificParametersMarshaller::Decode(stream, nullptr), r);
}

}  // namespace
