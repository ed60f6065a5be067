// Runs the benchmarks and reports each coder against its baseline as a ratio.
#include "Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints the usual console table while remembering each run's CPU time by name, then divides the
// times of the registered pairs once all runs are done. The pairs come from the static PELK_RATIO
// entries, which are in place before main runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The time is per iteration in the run's own time unit, so both runs of a pair need the
        // same unit. A repeated name keeps its last time.
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nratios (cpu time, measured / baseline):\n");
        for (const auto& [measured, baseline] : pelk_bench::ratios()) {
            auto m = times_.find(measured);
            auto b = times_.find(baseline);
            // A pair is left out if either run is absent, as under a filter, or if the baseline
            // time would divide by zero.
            if (m == times_.end() || b == times_.end() || b->second <= 0) continue;
            std::printf("  %-48s / %-40s %8.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
