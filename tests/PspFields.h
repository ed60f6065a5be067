// The product-specific parameter fields for the tests, made from the record's own table: each
// field reached through its five accessors, with two sample values and their text and wire bytes.
#pragma once

#include "TestSupport.h"

#include <pelk/ProductSpecificParameters.h>
#include <pelk/ToString.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace pelk_test {

using vusk::iface::pelk::ProductSpecificParameters;

enum class Kind { Int, Bool, String, Enumeration };

// Plain is 0, false, "" or the first enumerator; Own is a value of the field's own (different
// from every other field's where the type allows).
enum class Sample { Plain, Own };

class PspField {
public:
    PspField(int number, std::string stem, std::string type, std::string key, Kind kind)
        : number_(number), stem_(std::move(stem)), type_(std::move(type)), key_(std::move(key)), kind_(kind) {}
    virtual ~PspField() = default;

    int number() const { return number_; }
    const std::string& stem() const { return stem_; }
    const std::string& type() const { return type_; }
    const std::string& key() const { return key_; }
    Kind kind() const { return kind_; }

    virtual bool has(const ProductSpecificParameters& r) const = 0;
    virtual void set(ProductSpecificParameters& r, Sample s) const = 0;
    virtual void clear(ProductSpecificParameters& r) const = 0;
    // The text of what getX() returns.
    virtual std::string get(const ProductSpecificParameters& r) const = 0;
    // The text of what getOrDefaultX(sample) returns.
    virtual std::string getOrDefault(const ProductSpecificParameters& r, Sample d) const = 0;
    // The sample's text and wire bytes.
    virtual std::string text(Sample s) const = 0;
    virtual Bytes wire(Sample s) const = 0;

private:
    int number_;
    std::string stem_;
    std::string type_;
    std::string key_;
    Kind kind_;
};

template <class T>
class TypedPspField final : public PspField {
public:
    // The signatures the record must have: strings by const reference, the rest by value.
    using In = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;
    struct Accessors {
        T (ProductSpecificParameters::*get)() const;
        T (ProductSpecificParameters::*getOrDefault)(In) const;
        void (ProductSpecificParameters::*set)(In);
        bool (ProductSpecificParameters::*has)() const;
        void (ProductSpecificParameters::*clear)();
    };

    TypedPspField(int n, const char* stemName, const char* typeName, const char* keyName, Accessors a)
        : PspField(n, stemName, typeName, keyName, kindOf()), a_(a) {}

    T value(Sample s) const {
        const bool plain = s == Sample::Plain;
        if constexpr (std::is_same_v<T, int>) {
            return plain ? 0 : -1000 * number() - 7;
        } else if constexpr (std::is_same_v<T, bool>) {
            return !plain;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return plain ? std::string() : "s" + std::to_string(number());
        } else {
            return static_cast<T>(plain ? 0 : 1);
        }
    }

    bool has(const ProductSpecificParameters& r) const override { return (r.*a_.has)(); }
    void set(ProductSpecificParameters& r, Sample s) const override { (r.*a_.set)(value(s)); }
    void clear(ProductSpecificParameters& r) const override { (r.*a_.clear)(); }
    std::string get(const ProductSpecificParameters& r) const override { return textOf((r.*a_.get)()); }
    std::string getOrDefault(const ProductSpecificParameters& r, Sample d) const override {
        return textOf((r.*a_.getOrDefault)(value(d)));
    }
    std::string text(Sample s) const override { return textOf(value(s)); }
    Bytes wire(Sample s) const override {
        const T v = value(s);
        if constexpr (std::is_same_v<T, bool>) {
            return Bytes{static_cast<std::uint8_t>(v ? 1 : 0)};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return wireString(v);
        } else {
            return le32(static_cast<std::int32_t>(v));
        }
    }

private:
    static Kind kindOf() {
        if constexpr (std::is_same_v<T, int>) return Kind::Int;
        if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
        if constexpr (std::is_same_v<T, std::string>) return Kind::String;
        return Kind::Enumeration;
    }
    static std::string textOf(const T& v) {
        if constexpr (std::is_same_v<T, bool>) return v ? "1" : "0";
        if constexpr (std::is_same_v<T, int>) return std::to_string(v);
        if constexpr (std::is_same_v<T, std::string>) return v;
        return vusk::iface::pelk::ToString(v);
    }

    Accessors a_;
};

// The 247 fields in table order; field n is pspFields()[n - 1].
inline const std::vector<std::unique_ptr<const PspField>>& pspFields() {
    static const auto fields = [] {
        using namespace vusk::iface::pelk;
        std::vector<std::unique_ptr<const PspField>> list;
#define PELK_PSP_FIELD(Stem, T, key)                                                                 \
    list.push_back(std::make_unique<TypedPspField<T>>(                                              \
        static_cast<int>(list.size()) + 1, #Stem, #T, #key,                                          \
        TypedPspField<T>::Accessors{&ProductSpecificParameters::get##Stem,                           \
                                    &ProductSpecificParameters::getOrDefault##Stem,                  \
                                    &ProductSpecificParameters::set##Stem,                           \
                                    &ProductSpecificParameters::has##Stem,                           \
                                    &ProductSpecificParameters::clear##Stem}));
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
        return list;
    }();
    return fields;
}

inline const PspField& pspField(int number) { return *pspFields().at(static_cast<std::size_t>(number - 1)); }

// Surface SURFACE_COATED_1SIDED, XElongation1Lef -2 and MediaFamily "Bond", nothing else.
inline ProductSpecificParameters examplePsp() {
    ProductSpecificParameters r;
    r.setSurface(vusk::iface::pelk::SURFACE_COATED_1SIDED);
    r.setXElongation1Lef(-2);
    r.setMediaFamily("Bond");
    return r;
}

// A record with every field set to the sample.
inline ProductSpecificParameters fullPsp(Sample s) {
    ProductSpecificParameters r;
    for (const auto& f : pspFields()) f->set(r, s);
    return r;
}

}  // namespace pelk_test
