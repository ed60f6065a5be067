// Byte buffer of the interprocess-call runtime.
//
// A stream made by Allocate(n) holds at most n bytes; Write appends, Read hands out the next bytes.
// Reading past the end and writing past the allocated size throw StreamError: a damaged or short
// stream fails in order instead of handing out bytes that are not there.
#pragma once

#include <quorv/Api.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vusk::dravel::quorv {

class QUORV_API StreamError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class QUORV_API ByteStream {
public:
    // An empty stream that can take up to `capacity` bytes.
    explicit ByteStream(std::size_t capacity);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // A full stream holding a copy of the given bytes, ready to be read.
    static std::shared_ptr<ByteStream> FromBytes(const void* data, std::size_t size);
    static std::shared_ptr<ByteStream> FromBytes(const std::vector<std::uint8_t>& bytes);

    // The next n bytes; the stream moves past them.
    const void* Read(unsigned n) {
        if (n > size_ - position_) ThrowShortRead(n);
        const std::uint8_t* at = data_ + position_;
        position_ += n;
        return at;
    }

    // Appends n bytes.
    void Write(const void* bytes, unsigned n) {
        if (n > capacity_ - size_) ThrowOverflow(n);
        if (n != 0) std::memcpy(data_ + size_, bytes, n);
        size_ += n;
    }

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return size_ - position_; }
    const std::uint8_t* Data() const { return data_; }
    std::vector<std::uint8_t> Bytes() const { return {data_, data_ + size_}; }

private:
    [[noreturn]] void ThrowShortRead(unsigned n) const;
    [[noreturn]] void ThrowOverflow(unsigned n) const;

    std::uint8_t* data_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

}  // namespace vusk::dravel::quorv
