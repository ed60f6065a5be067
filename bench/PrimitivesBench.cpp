// Encoding and decoding a stream of mixed primitives, against memcpy of the same bytes.
#include "Ratio.h"
#include "core/Wire.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace vusk::iface::pelk::detail;
using vusk::dravel::quorv::ByteStream;

constexpr int kValues = 1000;  // of each kind: int, bool, byte, 12-byte string

std::size_t mixedSize() {
    const std::string s(12, 'x');
    return kValues * (4 + 1 + 1 + stringSize(s));
}

void encodeMixed(ByteStream& stream) {
    static const std::string s(12, 'x');
    for (int i = 0; i < kValues; ++i) {
        writeInt(stream, i);
        writeBool(stream, (i & 1) != 0);
        writeByte(stream, static_cast<std::uint8_t>(i));
        writeString(stream, s);
    }
}

void BM_PrimitivesEncodeDecode(benchmark::State& state) {
    const std::size_t size = mixedSize();
    for (auto _ : state) {
        ByteStream stream(size);
        encodeMixed(stream);
        long sum = 0;
        for (int i = 0; i < kValues; ++i) {
            sum += readInt(stream);
            sum += readBool(stream);
            sum += readByte(stream);
            sum += static_cast<long>(readString(stream).size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PrimitivesEncodeDecode);

// The floor: the same bytes copied into a stream of the same size and out again.
void BM_PrimitivesMemcpyBaseline(benchmark::State& state) {
    const std::size_t size = mixedSize();
    ByteStream source(size);
    encodeMixed(source);
    std::vector<std::uint8_t> out(size);
    for (auto _ : state) {
        ByteStream stream(size);
        stream.Write(source.Data(), static_cast<unsigned>(size));
        std::memcpy(out.data(), stream.Read(static_cast<unsigned>(size)), size);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PrimitivesMemcpyBaseline);
PELK_RATIO("BM_PrimitivesEncodeDecode", "BM_PrimitivesMemcpyBaseline");

}  // namespace
