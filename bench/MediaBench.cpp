// Media: the wire round trip of a full medium against memcpy of its bytes, copying it (with the
// allocations a copy makes), and lists of media whose cost per medium stays flat as they grow.
#include "AllocationCount.h"
#include "Ratio.h"
#include "Samples.h"

#include <pelk/ListMarshallers.h>
#include <pelk/MediaMarshaller.h>
#include <quorv/ByteStream.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using vusk::dravel::quorv::ByteStream;
using vusk::iface::pelk::Media;
using vusk::iface::pelk::MediaList;
using vusk::iface::pelk::MediaListMarshaller;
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

// Every iteration carries the same number of media, in lists of the benchmark's length, so that
// equal times mean an equal cost per medium.
constexpr int kMediaPerIteration = 100000;

void BM_MediaListEncodeDecode(benchmark::State& state) {
    const auto length = static_cast<int>(state.range(0));
    const MediaList list(static_cast<std::size_t>(length), listedMedia());
    const auto size = static_cast<std::size_t>(MediaListMarshaller::SizeOf(list));
    for (auto _ : state) {
        for (int sent = 0; sent < kMediaPerIteration; sent += length) {
            auto stream = std::make_shared<ByteStream>(size);
            MediaListMarshaller::Encode(stream, list, nullptr);
            MediaList back = MediaListMarshaller::Decode(stream, nullptr);
            benchmark::DoNotOptimize(back);
        }
    }
    const auto media = static_cast<double>(state.iterations()) * kMediaPerIteration;
    state.counters["per_media"] = benchmark::Counter(media, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(static_cast<int64_t>(media));
}
BENCHMARK(BM_MediaListEncodeDecode)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
PELK_RATIO("BM_MediaListEncodeDecode/1000", "BM_MediaListEncodeDecode/10");
PELK_RATIO("BM_MediaListEncodeDecode/100000", "BM_MediaListEncodeDecode/10");

}  // namespace
