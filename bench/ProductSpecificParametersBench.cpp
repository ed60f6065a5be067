// The product-specific parameter record: the wire round trip of a full record against memcpy of
// its bytes, and equals deciding at the first field against deciding at the last.
#include "Ratio.h"

#include <pelk/ProductSpecificParameters.h>
#include <pelk/ProductSpecificParametersMarshaller.h>
#include <quorv/ByteStream.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using vusk::dravel::quorv::ByteStream;
using vusk::iface::pelk::ProductSpecificParameters;
using vusk::iface::pelk::ProductSpecificParametersMarshaller;

template <class T>
T sampleValue() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "Bond";
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else {
        return static_cast<T>(1);
    }
}

// Every field present.
ProductSpecificParameters fullRecord() {
    using namespace vusk::iface::pelk;
    ProductSpecificParameters r;
#define PELK_PSP_FIELD(Stem, T, key) r.set##Stem(sampleValue<T>());
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
    return r;
}

void BM_PspEncodeDecode(benchmark::State& state) {
    const ProductSpecificParameters record = fullRecord();
    const auto size = static_cast<std::size_t>(ProductSpecificParametersMarshaller::SizeOf(record));
    for (auto _ : state) {
        auto stream = std::make_shared<ByteStream>(size);
        ProductSpecificParametersMarshaller::Encode(stream, record, nullptr);
        ProductSpecificParameters back = ProductSpecificParametersMarshaller::Decode(stream, nullptr);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PspEncodeDecode);

// The floor: the same bytes copied into a stream of the same size and out again.
void BM_PspMemcpyBaseline(benchmark::State& state) {
    const ProductSpecificParameters record = fullRecord();
    const auto size = static_cast<std::size_t>(ProductSpecificParametersMarshaller::SizeOf(record));
    auto source = std::make_shared<ByteStream>(size);
    ProductSpecificParametersMarshaller::Encode(source, record, nullptr);
    std::vector<std::uint8_t> out(size);
    for (auto _ : state) {
        auto stream = std::make_shared<ByteStream>(size);
        stream->Write(source->Data(), static_cast<unsigned>(size));
        std::memcpy(out.data(), stream->Read(static_cast<unsigned>(size)), size);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PspMemcpyBaseline);
PELK_RATIO("BM_PspEncodeDecode", "BM_PspMemcpyBaseline");

void equalsBench(benchmark::State& state, void (*change)(ProductSpecificParameters&)) {
    const ProductSpecificParameters a = fullRecord();
    ProductSpecificParameters b = a;
    change(b);
    for (auto _ : state) {
        bool equal = a.equals(b);
        benchmark::DoNotOptimize(equal);
    }
}

void BM_PspEqualsDifferingInField1(benchmark::State& state) {
    equalsBench(state, [](ProductSpecificParameters& r) { r.setSurface(vusk::iface::pelk::SURFACE_LABEL); });
}
BENCHMARK(BM_PspEqualsDifferingInField1);

void BM_PspEqualsDifferingInField247(benchmark::State& state) {
    equalsBench(state, [](ProductSpecificParameters& r) { r.setLBypassMotorSpd(-1); });
}
BENCHMARK(BM_PspEqualsDifferingInField247);
PELK_RATIO("BM_PspEqualsDifferingInField1", "BM_PspEqualsDifferingInField247");

}  // namespace
