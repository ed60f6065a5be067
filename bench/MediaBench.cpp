// Media: the wire round trip of a full medium against memcpy of its bytes, copying it (with the
// allocations a copy makes), and lists of media coded per medium at three lengths.
#include "AllocationCount.h"
#include "Coding.h"
#include "Ratio.h"
#include "Samples.h"

#include <pelk/MediaMarshaller.h>

#include <benchmark/benchmark.h>

namespace {

using vusk::iface::pelk::Media;
using vusk::iface::pelk::MediaList;
using vusk::iface::pelk::MediaMarshaller;

void BM_MediaEncodeDecode(benchmark::State& state) {
    pelk_bench::encodeDecode<MediaMarshaller>(state, pelk_bench::fullMedia());
}
BENCHMARK(BM_MediaEncodeDecode);

void BM_MediaMemcpyBaseline(benchmark::State& state) {
    pelk_bench::memcpyBaseline<MediaMarshaller>(state, pelk_bench::fullMedia());
}
BENCHMARK(BM_MediaMemcpyBaseline);
PELK_RATIO("BM_MediaEncodeDecode", "BM_MediaMemcpyBaseline");

void BM_MediaCopy(benchmark::State& state) {
    const Media media = pelk_bench::fullMedia();
    const std::size_t before = pelk_bench::allocationCount();
    {
        Media once(media);
        benchmark::DoNotOptimize(once);
    }
    state.counters["allocations_per_copy"] = static_cast<double>(pelk_bench::allocationCount() - before);
    for (auto _ : state) {
        Media copy(media);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_MediaCopy);
PELK_RATIO("BM_MediaCopy", "BM_MediaMemcpyBaseline");
PELK_RATIO("BM_MediaCopy", "BM_MediaEncodeDecode");

// A medium as lists carry many of them: a few names and numbers, a thickness and two parameters.
Media listedMedia() {
    Media m;
    m.setName("Plain 80");
    m.setType("plain");
    m.setId(12);
    m.setWidth(2100);
    m.setLength(2970);
    m.setWeight(80);
    m.setColorName("white");
    m.setThickness(104);
    m.setGenericParameters(pelk_bench::parameters("generic.", 1));
    m.setMediaParameters(pelk_bench::parameters("media.", 1));
    return m;
}

void BM_MediaListEncodeDecode(benchmark::State& state) {
    pelk_bench::codeInLists(state, MediaList(static_cast<std::size_t>(state.range(0)), listedMedia()));
}
// Once the media outgrow the processor's caches, the cost per medium rises with the memory that
// coding them touches; the work per medium stays the same at every length.
BENCHMARK(BM_MediaListEncodeDecode)->Arg(10)->Arg(1000)->Arg(100000);
PELK_RATIO("BM_MediaListEncodeDecode/1000", "BM_MediaListEncodeDecode/10");
PELK_RATIO("BM_MediaListEncodeDecode/100000", "BM_MediaListEncodeDecode/10");

}  // namespace
