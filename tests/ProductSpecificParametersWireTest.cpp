// The wire form of the product-specific parameter record.
#include "PspFields.h"
#include "TestSupport.h"

#include <pelk/ProductSpecificParameters.h>
#include <pelk/ProductSpecificParametersMarshaller.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using Psp = ProductSpecificParameters;
using Marshaller = ProductSpecificParametersMarshaller;

Bytes encoded(const Psp& r) {
    auto stream = emptyStream(static_cast<std::size_t>(Marshaller::SizeOf(r)));
    Marshaller::Encode(stream, r, nullptr);
    return stream->Bytes();
}

Psp decoded(const Bytes& bytes) {
    auto stream = streamWith(bytes);
    Psp r = Marshaller::Decode(stream, nullptr);
    EXPECT_EQ(stream->Remaining(), 0u) << "the decoder reads the whole encoding";
    return r;
}

const Bytes kWorkedExample = concat({
    {0x01},                    // field 1 present
    {0x01, 0x00, 0x00, 0x00},  // SURFACE_COATED_1SIDED
    zeros(3),                  // fields 2 to 4 absent
    {0x01},                    // field 5 present
    {0xFE, 0xFF, 0xFF, 0xFF},  // -2
    zeros(72),                 // fields 6 to 77 absent
    {0x01},                    // field 78 present
    {0x04, 0x00, 0x00, 0x00},  // length 4
    {0x42, 0x6F, 0x6E, 0x64},  // "Bond"
    zeros(169),                // fields 79 to 247 absent
});

TEST(PspWire, ADefaultRecordIsAllAbsentPresenceBytes) {
    EXPECT_EQ(Marshaller::SizeOf(Psp()), 247);
    EXPECT_EQ(encoded(Psp()), zeros(247));
    EXPECT_EQ(decoded(zeros(247)), Psp());
}

TEST(PspWire, AFullRecordHasEveryPresenceByteAndValue) {
    const Psp plain = fullPsp(Sample::Plain);
    EXPECT_EQ(Marshaller::SizeOf(plain), 1205);
    const Bytes plainBytes = encoded(plain);
    EXPECT_EQ(plainBytes.size(), 1205u);
    EXPECT_EQ(decoded(plainBytes), plain);

    const Psp own = fullPsp(Sample::Own);
    Bytes expected;
    for (const auto& f : pspFields()) expected = concat({expected, {1}, f->wire(Sample::Own)});
    EXPECT_EQ(expected.size(), 1205u + 3 * 3) << "one byte more for each byte of the strings";
    EXPECT_EQ(Marshaller::SizeOf(own), static_cast<int>(expected.size()));
    EXPECT_EQ(encoded(own), expected);
    EXPECT_EQ(decoded(expected), own);
}

TEST(PspWire, WorkedExampleByteByByte) {
    ASSERT_EQ(kWorkedExample.size(), 263u);
    EXPECT_EQ(Marshaller::SizeOf(examplePsp()), 263);
    const Bytes bytes = encoded(examplePsp());
    ASSERT_EQ(bytes.size(), kWorkedExample.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], kWorkedExample[i]) << "offset " << i;
    EXPECT_EQ(decoded(kWorkedExample), examplePsp());
}

TEST(PspWire, AnyNonZeroPresenceByteReadsAsPresentAndIsWrittenAsOne) {
    for (std::uint8_t presence : {std::uint8_t{2}, std::uint8_t{255}}) {
        Bytes bytes = kWorkedExample;
        bytes[0] = presence;
        bytes[85] = presence;
        const Psp r = decoded(bytes);
        EXPECT_TRUE(r.hasSurface());
        EXPECT_EQ(r.getMediaFamily(), "Bond");
        EXPECT_EQ(r, examplePsp());
        EXPECT_EQ(encoded(r), kWorkedExample);
    }
}

TEST(PspWire, EnumerationValuesTravelUnchecked) {
    Psp r;
    r.setSurface(static_cast<Surface>(42));
    r.setSurfaceBravik(static_cast<SurfaceBravik>(-1));
    const Bytes bytes = encoded(r);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{0x01, 0x2A, 0x00, 0x00, 0x00}));
    const Psp back = decoded(bytes);
    EXPECT_EQ(back.getSurface(), static_cast<Surface>(42));
    EXPECT_EQ(back.getSurfaceBravik(), static_cast<SurfaceBravik>(-1));
}

TEST(PspWire, DecodingKeepsExactlyTheFieldsThatWerePresent) {
    // Field n absent, plain or with its own value by n modulo 3, and the other way round.
    for (int shift = 0; shift < 3; ++shift) {
        Psp r;
        for (const auto& f : pspFields()) {
            const int mode = (f->number() + shift) % 3;
            if (mode != 0) f->set(r, mode == 1 ? Sample::Plain : Sample::Own);
        }
        const Bytes bytes = encoded(r);
        EXPECT_EQ(Marshaller::SizeOf(r), static_cast<int>(bytes.size()));
        const Psp back = decoded(bytes);
        EXPECT_EQ(back, r);
        for (const auto& f : pspFields()) {
            ASSERT_EQ(f->has(back), f->has(r)) << f->stem();
            if (f->has(r)) {
                EXPECT_EQ(f->get(back), f->get(r)) << f->stem();
            }
        }
    }
}

TEST(PspWire, EncodeAppendsAndDecodeReadsOneRecord) {
    auto stream = emptyStream(2 + 263 + 247);
    stream->Write("\xAA\xBB", 2);
    Marshaller::Encode(stream, examplePsp(), nullptr);
    Marshaller::Encode(stream, Psp(), nullptr);
    EXPECT_EQ(stream->Bytes(), concat({{0xAA, 0xBB}, kWorkedExample, zeros(247)}));
    stream->Read(2);
    EXPECT_EQ(Marshaller::Decode(stream, nullptr), examplePsp());
    EXPECT_EQ(stream->Remaining(), 247u);
    EXPECT_EQ(Marshaller::Decode(stream, nullptr), Psp());
}

// A record cut short anywhere fails with the stream's error and leaves nothing behind.
TEST(PspWire, DecodingAShortStreamFailsAtEveryCut) {
    const Bytes full = encoded(fullPsp(Sample::Own));
    for (const Bytes& bytes : {full, kWorkedExample}) {
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            auto stream = streamWith(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            EXPECT_THROW(Marshaller::Decode(stream, nullptr), std::out_of_range) << "cut at " << cut;
        }
    }
}

TEST(PspWire, ADamagedStringLengthFailsWithoutReadingPastTheStream) {
    for (std::int32_t length : {-1, INT32_MIN, INT32_MAX}) {
        const Bytes bytes = concat({zeros(77), {1}, le32(length), {'x'}});
        EXPECT_THROW(Marshaller::Decode(streamWith(bytes), nullptr), std::out_of_range) << length;
    }
}

}  // namespace
