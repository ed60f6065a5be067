// The settings service: a getSetting round trip over the loopback pair against a direct virtual
// call, and the list coder per element at three list lengths.
#include "Coding.h"
#include "Ratio.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <pelk/ISettings.h>
#include <pelk/SettingsMarshaller.h>

#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::LoopbackConnection;

// Answers every read with the same two settings.
class Store : public ISettings {
public:
    Store() {
        answer.resize(2);
        answer[0].setKey("speed");
        answer[1].setKey("mode");
    }
    // Returns a copy of the list, so the direct call pays for copying two items as well, and the
    // ratio shows what the connection adds to that.
    SettingItems getSetting(const SettingKeys&) override { return answer; }
    void setSetting(const SettingItems&) override {}
    PossibleValues getPossibleValues(const std::string&) override { return {}; }

private:
    SettingItems answer;
};

// Built once at namespace scope, which keeps the making of the keys out of the timed loops.
const SettingKeys kKeys{"speed", "mode"};

void BM_SettingsGetSettingRoundTrip(benchmark::State& state) {
    auto pair = LoopbackConnection::MakePair();
    auto store = std::make_shared<Store>();
    auto wire = pair.server->Allocate(4);
    SettingsMarshaller::Encode(wire, store, pair.server);
    {
        // The calls must go through this decoded object and not through store, or they would
        // bypass the connection. The inner block releases it before the client end is closed.
        std::shared_ptr<ISettings> settings = SettingsMarshaller::Decode(wire, pair.client);
        for (auto _ : state) benchmark::DoNotOptimize(settings->getSetting(kKeys));
    }
    pair.client->Close();
}
BENCHMARK(BM_SettingsGetSettingRoundTrip);

void BM_SettingsGetSettingDirect(benchmark::State& state) {
    std::shared_ptr<ISettings> settings = std::make_shared<Store>();
    // Makes the pointer opaque to the optimizer, so that it cannot see the Store behind it and
    // replace the virtual call with a direct one.
    benchmark::DoNotOptimize(settings);
    for (auto _ : state) benchmark::DoNotOptimize(settings->getSetting(kKeys));
}
BENCHMARK(BM_SettingsGetSettingDirect);
PELK_RATIO("BM_SettingsGetSettingRoundTrip", "BM_SettingsGetSettingDirect");

using pelk_bench::codeInLists;

void BM_SettingItemsPerElement(benchmark::State& state) {
    SettingItem element;
    element.setKey("speed");
    element.setValue("fast");
    codeInLists(state, SettingItems(static_cast<std::size_t>(state.range(0)), element));
}
// The lengths must divide kElements: 10 gives 10,000 lists per iteration, 1000 gives 100 and
// 100000 gives one. A longer list would give none.
BENCHMARK(BM_SettingItemsPerElement)->Arg(10)->Arg(1000)->Arg(100000);
// Both runs code the same number of elements per iteration, so a ratio near 1 means that the cost
// per element does not depend on the length.
PELK_RATIO("BM_SettingItemsPerElement/1000", "BM_SettingItemsPerElement/10");
PELK_RATIO("BM_SettingItemsPerElement/100000", "BM_SettingItemsPerElement/10");

void BM_SettingKeysPerElement(benchmark::State& state) {
    codeInLists(state, SettingKeys(static_cast<std::size_t>(state.range(0)), std::string("speed")));
}
BENCHMARK(BM_SettingKeysPerElement)->Arg(10)->Arg(1000)->Arg(100000);
PELK_RATIO("BM_SettingKeysPerElement/1000", "BM_SettingKeysPerElement/10");
PELK_RATIO("BM_SettingKeysPerElement/100000", "BM_SettingKeysPerElement/10");

}  // namespace
