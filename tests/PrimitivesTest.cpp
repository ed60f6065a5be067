/*
 * Checks how single values are turned into bytes and back, and how sizes are limited to what an
 * int can hold. The encoding tests compare a value with its exact bytes, mostly through one helper
 * that also compares the announced size with the bytes written. The decoding tests start from
 * handmade bytes and look at the value, at what is left in the stream, or at the exception. Since
 * the format has no type marks, values must be read in the order they were written.
 */
#include "TestSupport.h"
#include "core/Wire.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk::detail;
using vusk::dravel::quorv::StreamError;

const Connection none;

template <class T>
Bytes encoded(const T& value) {
    // A fresh stream per call means the size check covers this value alone. Every test that calls
    // this helper therefore also tests that size() and encode() agree, which matters because
    // buffers are sized before they are filled.
    auto s = emptyStream();
    Codec<T>::encode(*s, value, none);
    EXPECT_EQ(s->Size(), Codec<T>::size(value));
    return s->Bytes();
}

TEST(Primitives, IntegersAreFourLittleEndianBytes) {
    struct Case {
        int value;
        Bytes wire;
    };
    // The lowest byte goes first: 2147483647 is 0x7FFFFFFF and becomes FF FF FF 7F, while INT_MIN
    // has just the top bit set, so its 0x80 lands in the last byte.
    for (const Case& c : {Case{1, {1, 0, 0, 0}}, Case{-1, {0xFF, 0xFF, 0xFF, 0xFF}},
                          Case{2147483647, {0xFF, 0xFF, 0xFF, 0x7F}}, Case{INT_MIN, {0, 0, 0, 0x80}}}) {
        EXPECT_EQ(encoded(c.value), c.wire) << c.value;
        auto s = streamWith(c.wire);
        EXPECT_EQ(Codec<int>::decode(*s, none), c.value);
        EXPECT_EQ(s->Remaining(), 0u);
    }
}

// Reading is lenient and writing is strict, so a round trip need not keep the byte: 0x7F reads as
// true and is written back as 1.
TEST(Primitives, BoolsAreOneByteAndAnyNonZeroByteReadsTrue) {
    EXPECT_EQ(encoded(true), (Bytes{1}));
    EXPECT_EQ(encoded(false), (Bytes{0}));
    for (std::uint8_t raw : {1, 2, 0x7F, 0xFF}) {
        auto s = streamWith({raw});
        const bool value = Codec<bool>::decode(*s, none);
        EXPECT_TRUE(value) << int(raw);
        EXPECT_EQ(encoded(value), (Bytes{1})) << "re-encoded as 1";
    }
    auto s = streamWith({0});
    EXPECT_FALSE(Codec<bool>::decode(*s, none));
}

TEST(Primitives, BytesTravelRaw) {
    EXPECT_EQ(encoded<unsigned char>(0xAB), (Bytes{0xAB}));
    auto s = streamWith({0x00, 0xFE});
    EXPECT_EQ(Codec<unsigned char>::decode(*s, none), 0x00);
    EXPECT_EQ(Codec<unsigned char>::decode(*s, none), 0xFE);
}

TEST(Primitives, StringsAreLengthThenBytes) {
    struct Case {
        std::string value;
        Bytes wire;
    };
    // The length counts bytes and there is no terminator. The third value is built with an
    // explicit length of 3, since a plain literal would end at its embedded zero.
    for (const Case& c : {Case{"abc", {3, 0, 0, 0, 'a', 'b', 'c'}}, Case{"", {0, 0, 0, 0}},
                          Case{std::string("a\0b", 3), {3, 0, 0, 0, 'a', 0, 'b'}}}) {
        EXPECT_EQ(encoded(c.value), c.wire);
        Bytes followed = c.wire;
        // One foreign byte after the string makes a decoder that reads too far show up in
        // Remaining().
        followed.push_back(0x5A);
        auto s = streamWith(followed);
        EXPECT_EQ(Codec<std::string>::decode(*s, none), c.value);
        EXPECT_EQ(s->Remaining(), 1u) << "the stream is left right after the string";
    }
}

TEST(Primitives, ValuesReadBackInOrder) {
    auto s = emptyStream();
    Codec<int>::encode(*s, -7, none);
    Codec<std::string>::encode(*s, "xy", none);
    Codec<bool>::encode(*s, true, none);
    Codec<unsigned char>::encode(*s, 9, none);
    EXPECT_EQ(s->Bytes(), (Bytes{0xF9, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'x', 'y', 1, 9}));
    EXPECT_EQ(Codec<int>::decode(*s, none), -7);
    EXPECT_EQ(Codec<std::string>::decode(*s, none), "xy");
    EXPECT_TRUE(Codec<bool>::decode(*s, none));
    EXPECT_EQ(Codec<unsigned char>::decode(*s, none), 9);
}

TEST(Primitives, DamagedStringLengthsFailInOrder) {
    // A negative length, and a length past what the stream holds, throw before any allocation.
    for (const Bytes& wire : {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, Bytes{0, 0, 0, 0x80},
                              Bytes{0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}, Bytes{5, 0, 0, 0, 'a'}, Bytes{1, 0}}) {
        // The last case, two bytes long, breaks off inside the length field itself. EXPECT_THROW
        // also accepts types derived from std::out_of_range.
        auto s = streamWith(wire);
        EXPECT_THROW(Codec<std::string>::decode(*s, none), std::out_of_range);
    }
}

TEST(Primitives, ShortStreamsFailInOrder) {
    auto s = streamWith({1, 2, 3});
    EXPECT_THROW(Codec<int>::decode(*s, none), StreamError);
    auto empty = streamWith({});
    EXPECT_THROW(Codec<bool>::decode(*empty, none), StreamError);
}

TEST(Primitives, SizesThatPassTheIntRangeAreRefused) {
    EXPECT_EQ(wireSize(kMaxWireSize), INT_MAX);
    EXPECT_THROW(wireSize(kMaxWireSize + 1), std::length_error);
    // Wrapped, SIZE_MAX - 1 + 5 would be 3 and pass as a tiny size; saturated, it stays far above
    // kMaxWireSize and wireSize refuses it.
    EXPECT_EQ(addSize(SIZE_MAX - 1, 5), SIZE_MAX) << "sums saturate instead of wrapping";
}

TEST(Primitives, AStringTooLongForTheLengthFieldIsRefusedBeforeAnythingIsWritten) {
    // 4 plus the length must fit in an int: 2147483643 bytes is the longest string that travels.
    // The views only pretend to be that long; the coders refuse them before touching a byte.
    const char byte = 'x';
    const std::string_view longest(&byte, kMaxWireSize - 4);
    EXPECT_EQ(wireSize(stringSize(longest)), INT_MAX);
    const std::string_view tooLong(&byte, kMaxWireSize - 3);
    EXPECT_THROW(stringSize(tooLong), std::length_error);
    // Sixteen bytes leave room for the length field, so an empty stream afterwards shows that the
    // check comes before the length is written.
    auto s = emptyStream(16);
    EXPECT_THROW(writeString(*s, tooLong), std::length_error);
    EXPECT_EQ(s->Size(), 0u);
}

}  // namespace
