// Records filled for the benchmarks.
#pragma once

#include <pelk/Media.h>
#include <pelk/ProductSpecificParameters.h>

#include <string>
#include <type_traits>

namespace pelk_bench {

// Builds the filled records that the benchmarks code, copy and compare. Single fields of the
// product-specific record take their value from their type alone, so its field table is enough to
// fill it. The full medium nests that record and three generated parameter lists. Every call
// builds a new record, so callers do this outside their timed loops.
template <class T>
T sampleValue() {
    // The branches are chosen at compile time because the cast in the last one would not compile
    // for a string.
    if constexpr (std::is_same_v<T, std::string>) {
        return "Bond";
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else {
        return static_cast<T>(1);
    }
}

// Every field present.
inline vusk::iface::pelk::ProductSpecificParameters fullPsp() {
    using namespace vusk::iface::pelk;
    ProductSpecificParameters r;
// Each entry of the field table becomes one setter call: a Stem of Surface turns into
// r.setSurface(sampleValue<T>()).
#define PELK_PSP_FIELD(Stem, T, key) r.set##Stem(sampleValue<T>());
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
    return r;
}

// `count` parameters, each with a key and a value.
inline vusk::iface::pelk::Parameters parameters(const std::string& prefix, int count) {
    vusk::iface::pelk::Parameters list;
    // Prefix "media." and count 2 give the keys media.0 and media.1 with the values 0 and 10; a
    // count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) {
        vusk::iface::pelk::Parameter p;
        p.setKey(prefix + std::to_string(i));
        p.setValue(std::to_string(i * 10));
        p.setIsDefined(true);
        list.push_back(p);
    }
    return list;
}

// Every field set, the optional ones included, with a full product-specific record and three parameter
// lists of ten.
inline vusk::iface::pelk::Media fullMedia() {
    using namespace vusk::iface::pelk;
    Media m;
    m.setName("Coated 250 SRA3");
    m.setType("coated-glossy");
    m.setId(4711);
    m.setIsTab(true);
    m.setIsInsert(true);
    m.setWidth(3200);
    m.setLength(4500);
    m.setWeight(250);
    m.setColorName("bright white");
    m.setPunchCount(2);
    m.setCycleLength(5);
    m.setRgbValue(0xf8f8ff);
    m.setInsertType(INSERTTYPE_WARM);
    m.setThickness(280);
    m.setThicknessAccuracy(5);
    m.setProductSpecificParameters(fullPsp());
    m.setGenericParameters(parameters("generic.", 10));
    m.setMediaParameters(parameters("media.", 10));
    m.setAdjustmentParameters(parameters("adjustment.", 10));
    m.setHasDefaultAdjustments(true);
    m.setHasUndefinedParameters(true);
    return m;
}

}  // namespace pelk_bench
