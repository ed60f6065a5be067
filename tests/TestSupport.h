// Helpers shared by the tests.
#pragma once

#include <keblog/capture.h>
#include <quorv/ByteStream.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace pelk_test {

using Bytes = std::vector<std::uint8_t>;
using vusk::dravel::quorv::ByteStream;

inline std::shared_ptr<ByteStream> streamWith(const Bytes& bytes) { return ByteStream::FromBytes(bytes); }

// A stream with room for `capacity` bytes.
inline std::shared_ptr<ByteStream> emptyStream(std::size_t capacity = 1 << 16) {
    return std::make_shared<ByteStream>(capacity);
}

inline Bytes bytesOf(const ByteStream& stream) { return stream.Bytes(); }

// Joins the parts in the order given; an empty part adds nothing.
inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes le32(std::int32_t v) {
    Bytes out(4);
    // Lowest byte first. Going through unsigned keeps the shift well defined for negative values:
    // 258 gives 02 01 00 00 and -5 gives fb ff ff ff.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    return out;
}

inline Bytes zeros(std::size_t n) { return Bytes(n, 0); }

// Copies by the string's size, so NUL bytes inside it are kept. No length is added; wireString
// puts that in front.
inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A string on the wire: length, then the bytes.
inline Bytes wireString(const std::string& s) { return concat({le32(static_cast<std::int32_t>(s.size())), text(s)}); }

}  // namespace pelk_test
