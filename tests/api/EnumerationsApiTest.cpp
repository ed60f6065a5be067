// The exported enumeration interface, used through the shared library alone.
#include <pelk/EnumerationMarshallers.h>
#include <pelk/Enumerations.h>
#include <pelk/ToString.h>
#include <quorv/ByteStream.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ByteStream;

TEST(EnumerationsApi, TextAndWireRoundTrip) {
    EXPECT_EQ(ToString(UNIT_TENTH_DEGREE_CELCIUS), "UNIT_TENTH_DEGREE_CELCIUS");
    EXPECT_EQ(FromString<Direction>("DIRECTION_DOWN"), DIRECTION_DOWN);

    auto stream = std::make_shared<ByteStream>(4);
    FormatIdMarshaller::Encode(stream, FORMATID_FORMAT_LETTER_825X10, nullptr);
    EXPECT_EQ(stream->Bytes(), (std::vector<std::uint8_t>{0x28, 0, 0, 0}));
    EXPECT_EQ(FormatIdMarshaller::Decode(stream, nullptr), FORMATID_FORMAT_LETTER_825X10);
    EXPECT_EQ(FormatIdMarshaller::SizeOf(static_cast<FormatId>(-5)), 4);
}

TEST(EnumerationsApi, PrimitiveToString) {
    EXPECT_EQ(ToString(true), "1");
    EXPECT_EQ(ToString<unsigned char>(48), "0");
    EXPECT_EQ(ToString(-17), "-17");
    EXPECT_EQ(ToString(12345678901234LL), "12345678901234");
    EXPECT_EQ(ToString(1.0 / 3), "0.333333");
    EXPECT_EQ(ToString(std::string(" a b ")), " a b ");
}

}  // namespace
