// The product-specific parameter record: the wire round trip of a full record against memcpy of
// its bytes, and equals deciding at the first field against deciding at the last.
#include "Coding.h"
#include "Ratio.h"
#include "Samples.h"

#include <pelk/ProductSpecificParameters.h>
#include <pelk/ProductSpecificParametersMarshaller.h>

#include <benchmark/benchmark.h>

namespace {

using vusk::iface::pelk::ProductSpecificParameters;
using vusk::iface::pelk::ProductSpecificParametersMarshaller;

using pelk_bench::fullPsp;

// Times a filled product-specific record in two ways: coded to the wire and back against a plain
// copy of its bytes, and compared with a copy that differs in one field. The coding runs hand the
// record to the shared loops; the comparing runs share equalsBench and differ only in the field
// they change. Each ratio line pairs two runs by their registered names.
void BM_PspEncodeDecode(benchmark::State& state) {
    pelk_bench::encodeDecode<ProductSpecificParametersMarshaller>(state, fullPsp());
}
BENCHMARK(BM_PspEncodeDecode);

void BM_PspMemcpyBaseline(benchmark::State& state) {
    pelk_bench::memcpyBaseline<ProductSpecificParametersMarshaller>(state, fullPsp());
}
BENCHMARK(BM_PspMemcpyBaseline);
PELK_RATIO("BM_PspEncodeDecode", "BM_PspMemcpyBaseline");

void equalsBench(benchmark::State& state, void (*change)(ProductSpecificParameters&)) {
    const ProductSpecificParameters a = fullPsp();
    ProductSpecificParameters b = a;
    // The change must write a value other than the one fullPsp set, or equals finds no difference
    // to stop at.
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
