// The coding loops that the benchmarks share: the wire round trip of one value with its memcpy
// floor, and lists coded per element.
#pragma once

#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <quorv/ByteStream.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace pelk_bench {

template <class Marshaller, class T>
std::shared_ptr<vusk::dravel::quorv::ByteStream> encoded(const T& value) {
    auto stream = std::make_shared<vusk::dravel::quorv::ByteStream>(static_cast<std::size_t>(Marshaller::SizeOf(value)));
    Marshaller::Encode(stream, value, nullptr);
    return stream;
}

// The wire round trip of one value: a stream of its size, the value encoded into it and decoded again.
template <class Marshaller, class T>
void encodeDecode(benchmark::State& state, const T& value) {
    const auto size = static_cast<std::size_t>(Marshaller::SizeOf(value));
    for (auto _ : state) {
        auto stream = std::make_shared<vusk::dravel::quorv::ByteStream>(size);
        Marshaller::Encode(stream, value, nullptr);
        T back = Marshaller::Decode(stream, nullptr);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Its floor: the value's encoded bytes copied into a stream of the same size and out again.
template <class Marshaller, class T>
void memcpyBaseline(benchmark::State& state, const T& value) {
    const auto source = encoded<Marshaller>(value);
    const std::size_t size = source->Size();
    std::vector<std::uint8_t> out(size);
    for (auto _ : state) {
        auto stream = std::make_shared<vusk::dravel::quorv::ByteStream>(size);
        stream->Write(source->Data(), static_cast<unsigned>(size));
        std::memcpy(out.data(), stream->Read(static_cast<unsigned>(size)), size);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Every run codes the same 100,000 elements, in lists of state.range(0) elements, so that the
// times compare per element.
constexpr std::int64_t kElements = 100000;

template <class List>
void codeInLists(benchmark::State& state, const List& list) {
    using Codec = vusk::iface::pelk::detail::Codec<List>;
    const std::int64_t lists = kElements / state.range(0);
    const std::size_t size = Codec::size(list);
    const vusk::iface::pelk::detail::Connection none;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < lists; ++i) {
            vusk::dravel::quorv::ByteStream stream(size);
            Codec::encode(stream, list, none);
            benchmark::DoNotOptimize(Codec::decode(stream, none));
        }
    }
    state.counters["per_element"] = benchmark::Counter(static_cast<double>(state.iterations() * kElements),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace pelk_bench
