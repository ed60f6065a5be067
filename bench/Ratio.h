// Benchmarks report against a baseline: PELK_RATIO(measured, baseline) names a pair whose time
// ratio is printed after the run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelk_bench {

inline std::vector<std::pair<std::string, std::string>>& ratios() {
    static std::vector<std::pair<std::string, std::string>> pairs;
    return pairs;
}

struct RatioEntry {
    RatioEntry(std::string measured, std::string baseline) {
        ratios().emplace_back(std::move(measured), std::move(baseline));
    }
};

}  // namespace pelk_bench

#define PELK_RATIO_CAT_(a, b) a##b
#define PELK_RATIO_CAT(a, b) PELK_RATIO_CAT_(a, b)
#define PELK_RATIO(measured, baseline) \
    static const ::pelk_bench::RatioEntry PELK_RATIO_CAT(pelkRatio, __LINE__)(measured, baseline)
