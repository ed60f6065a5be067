// Arbitrary bytes for every decoder; the first byte chooses the decoder. A damaged input must fail
// in order (a stream or length error). An input that decodes must encode again to exactly its
// size, and decoding that encoding must give an equal value.
#include "Decoders.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <quorv/ByteStream.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
using detail::Codec;
using vusk::dravel::quorv::ByteStream;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

template <class T>
void roundTrip(ByteStream& input) {
    const detail::Connection none;
    const T value = Codec<T>::decode(input, none);
    const std::size_t size = Codec<T>::size(value);
    ByteStream encoded(size);  // a write past the size throws, which is a finding here
    try {
        Codec<T>::encode(encoded, value, none);
    } catch (const std::exception&) {
        fail("encoding a decoded value failed");
    }
    if (encoded.Size() != size) fail("the encoding is shorter than its size");
    const T again = Codec<T>::decode(encoded, none);
    if (encoded.Remaining() != 0) fail("decoding the encoding left bytes over");
    if (!(again == value)) fail("decoding the encoding gave another value");
}

using Decoder = void (*)(ByteStream&);

struct Collect {
    std::vector<Decoder>* out;
    template <class T>
    void operator()() const {
        out->push_back(&roundTrip<T>);
    }
};

const std::vector<Decoder>& decoders() {
    static const std::vector<Decoder> all = [] {
        std::vector<Decoder> out;
        forEachFuzzType(Collect{&out});
        return out;
    }();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<Decoder>& all = decoders();
    const Decoder decoder = all[data[0] % all.size()];
    auto stream = ByteStream::FromBytes(data + 1, size - 1);
    try {
        decoder(*stream);
    } catch (const std::out_of_range&) {
        // A short stream or a negative length: an orderly failure.
    } catch (const std::length_error&) {
        // A value too large for the wire's 32-bit sizes.
    }
    return 0;
}
