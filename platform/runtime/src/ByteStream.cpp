/*
 * Owns the raw buffer behind a stream and builds the error texts for the inline Read and Write.
 * Capacity is fixed at construction, so data_ never moves.
 */
#include <quorv/ByteStream.h>

#include <string>

namespace vusk::dravel::quorv {

ByteStream::ByteStream(std::size_t capacity)
    : data_(capacity ? new std::uint8_t[capacity] : nullptr), capacity_(capacity) {}

ByteStream::~ByteStream() { delete[] data_; }

std::shared_ptr<ByteStream> ByteStream::FromBytes(const void* data, std::size_t size) {
    // Capacity equals size, so the stream is born full and a further Write of even one byte
    // throws.
    auto stream = std::make_shared<ByteStream>(size);
    if (size != 0) std::memcpy(stream->data_, data, size);
    stream->size_ = size;
    return stream;
}

std::shared_ptr<ByteStream> ByteStream::FromBytes(const std::vector<std::uint8_t>& bytes) {
    return FromBytes(bytes.data(), bytes.size());
}

// Holding 10 bytes at position 8, a read of 4 is 4 - (10 - 8) = 2 bytes short.
void ByteStream::ThrowShortRead(unsigned n) const {
    throw StreamError("ByteStream: read of " + std::to_string(n) + " bytes at position " +
                      std::to_string(position_) + " is " + std::to_string(n - (size_ - position_)) +
                      " bytes short (the stream holds " + std::to_string(size_) + ")");
}

void ByteStream::ThrowOverflow(unsigned n) const {
    throw StreamError("ByteStream: write of " + std::to_string(n) + " bytes at position " +
                      std::to_string(size_) + " goes " + std::to_string(n - (capacity_ - size_)) +
                      " bytes past the allocated size " + std::to_string(capacity_));
}

}  // namespace vusk::dravel::quorv
