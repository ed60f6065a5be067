// Checks and builders shared by the record tests. They use the exported interface only, so that the tests of
// the shared library can use them too.
#pragma once

#include "TestSupport.h"

#include <keblog/capture.h>
#include <pelk/MovedMedia.h>
#include <pelk/Parameter.h>
#include <pelk/Range.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pelk_test {

// A default record changed by `change`.
template <class R, class Change>
R recordWith(Change change) {
    R record;
    change(record);
    return record;
}

inline vusk::iface::pelk::Range rangeOf(int min, int max) {
    vusk::iface::pelk::Range r;
    r.setMin(min);
    r.setMax(max);
    return r;
}

inline vusk::iface::pelk::Parameter parameterOf(const std::string& key, bool defined) {
    vusk::iface::pelk::Parameter p;
    p.setKey(key);
    p.setIsDefined(defined);
    return p;
}

inline vusk::iface::pelk::Parameter parameterOf(const std::string& key, const std::string& value, bool defined) {
    vusk::iface::pelk::Parameter p = parameterOf(key, defined);
    p.setValue(value);
    return p;
}

inline vusk::iface::pelk::MovedMedia movedMediaOf(int id, int position) {
    vusk::iface::pelk::MovedMedia m;
    m.setMovedMediaId(id);
    m.setNewPosition(position);
    return m;
}

// The bytes that Marshaller::Encode writes for `value`.
template <class Marshaller, class T>
Bytes encodedBytes(const T& value) {
    auto stream = emptyStream(static_cast<std::size_t>(Marshaller::SizeOf(value)));
    Marshaller::Encode(stream, value, nullptr);
    return stream->Bytes();
}

// Every stream shorter than `wire` fails in order, whatever byte it stops at.
template <class Marshaller>
void expectEveryCutFails(const Bytes& wire) {
    for (std::size_t cut = 0; cut < wire.size(); ++cut) {
        auto stream = streamWith(Bytes(wire.begin(), wire.begin() + static_cast<long>(cut)));
        EXPECT_THROW(Marshaller::Decode(stream, nullptr), std::out_of_range) << "cut after " << cut << " bytes";
    }
}

// Neither `wire` nor any part of it decodes; each attempt fails in order.
template <class Marshaller>
void expectNothingDecodes(const Bytes& wire) {
    expectEveryCutFails<Marshaller>(wire);
    EXPECT_THROW(Marshaller::Decode(streamWith(wire), nullptr), std::out_of_range);
}

// Encode writes exactly `wire`, SizeOf counts it, Decode reads all of it back to an equal value,
// and a stream cut short anywhere fails.
template <class Marshaller, class T>
void expectWire(const T& value, const Bytes& wire) {
    auto stream = emptyStream(wire.size());
    Marshaller::Encode(stream, value, nullptr);
    EXPECT_EQ(stream->Bytes(), wire);
    EXPECT_EQ(Marshaller::SizeOf(value), static_cast<int>(wire.size()));
    const T decoded = Marshaller::Decode(stream, nullptr);
    EXPECT_TRUE(decoded == value) << decoded;
    EXPECT_EQ(stream->Remaining(), 0u) << "decoding reads what encoding wrote, no more and no less";
    expectEveryCutFails<Marshaller>(wire);
}

// Decoding `received` takes all of it and gives a value that encodes as `canonical`.
template <class Marshaller>
void expectReencodedAs(const Bytes& received, const Bytes& canonical) {
    auto in = streamWith(received);
    const auto decoded = Marshaller::Decode(in, nullptr);
    EXPECT_EQ(in->Remaining(), 0u);
    auto out = emptyStream(canonical.size());
    Marshaller::Encode(out, decoded, nullptr);
    EXPECT_EQ(out->Bytes(), canonical);
}

template <class T, class = void>
struct HasToString : std::false_type {};
template <class T>
struct HasToString<T, std::void_t<decltype(std::declval<const T&>().toString())>> : std::true_type {};

// The stream output, ToString and a record's toString all give `text`.
template <class T>
void expectText(const T& value, const std::string& text) {
    if constexpr (HasToString<T>::value) {
        EXPECT_EQ(value.toString(), text);
    }
    std::ostringstream os;
    os << value;
    EXPECT_EQ(os.str(), text);
    EXPECT_EQ(vusk::iface::pelk::ToString(value), text);
}

// Each pair holds a smaller and a greater value; all six operators agree on that.
template <class T>
void expectOrdered(const std::vector<std::pair<T, T>>& pairs) {
    for (const auto& [less, more] : pairs) {
        SCOPED_TRACE(testing::Message() << less << "  <  " << more);
        EXPECT_TRUE(less.lessThan(more));
        EXPECT_FALSE(more.lessThan(less));
        EXPECT_FALSE(less.equals(more));
        EXPECT_TRUE(less < more);
        EXPECT_FALSE(more < less);
        EXPECT_TRUE(more > less);
        EXPECT_FALSE(less > more);
        EXPECT_TRUE(less <= more);
        EXPECT_FALSE(more <= less);
        EXPECT_TRUE(more >= less);
        EXPECT_FALSE(less >= more);
        EXPECT_TRUE(less != more);
        EXPECT_FALSE(less == more);
    }
}

// Equal values: neither is less, and every operator says so.
template <class T>
void expectEquivalent(const T& a, const T& b) {
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.lessThan(b));
    EXPECT_FALSE(b.lessThan(a));
    EXPECT_TRUE(a == b && !(a != b) && !(a < b) && !(a > b) && a <= b && a >= b);
}

// The five accessors of one optional field of record R, with a value to store and a fallback that
// differs from it.
template <class R, class T>
struct OptionalField {
    std::string getter;  // the qualified name the fatal record carries
    T (R::*get)() const;
    T (R::*getOrDefault)(vusk::iface::pelk::detail::In<T>) const;
    void (R::*set)(vusk::iface::pelk::detail::In<T>);
    bool (R::*has)() const;
    void (R::*clear)();
    T value;
    T fallback;
};

template <class R, class T>
void expectOptionalField(const OptionalField<R, T>& field) {
    SCOPED_TRACE(field.getter);
    const R blank;
    R record;
    EXPECT_FALSE((record.*field.has)());
    {
        keblog::Capture capture;
        EXPECT_TRUE((record.*field.getOrDefault)(field.fallback) == field.fallback);
        EXPECT_EQ(capture.size(), 0u) << "the fallback is no failure";
        try {
            (void)(record.*field.get)();
            ADD_FAILURE() << "no exception";
        } catch (const std::bad_cast& e) {
            EXPECT_STREQ(e.what(), "bad cast");
        }
        ASSERT_EQ(capture.size(), 1u);
        const keblog::Record fatal = capture.records()[0];
        EXPECT_EQ(fatal.kind, keblog::Record::Kind::Fatal);
        EXPECT_EQ(fatal.message, "Optional not assigned");
        EXPECT_EQ(fatal.function, field.getter);
        EXPECT_EQ(fatal.component, "PELK");
        EXPECT_EQ(fatal.code, 11504);
    }
    EXPECT_TRUE(record == blank) << "a failed getter changes nothing";

    (record.*field.set)(field.value);
    EXPECT_TRUE((record.*field.has)());
    EXPECT_TRUE((record.*field.get)() == field.value);
    EXPECT_TRUE((record.*field.getOrDefault)(field.fallback) == field.value);
    EXPECT_TRUE(blank < record) << "absent sorts before present";

    (record.*field.clear)();
    EXPECT_FALSE((record.*field.has)());
    EXPECT_TRUE(record == blank);
    (record.*field.clear)();
    EXPECT_FALSE((record.*field.has)()) << "clearing an absent field does nothing";
}

}  // namespace pelk_test

// An OptionalField row named after the record and the field's stem.
#define PELK_TEST_OPTIONAL_FIELD(Record, Stem, value, fallback)                                           \
    pelk_test::OptionalField<Record, std::decay_t<decltype(value)>> {                                 \
        "vusk::iface::pelk::" #Record "::get" #Stem, &Record::get##Stem, &Record::getOrDefault##Stem,     \
            &Record::set##Stem, &Record::has##Stem, &Record::clear##Stem, value, fallback                 \
    }
