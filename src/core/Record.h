// The records' implementation side: members, accessors and the walks over the fields, all made
// from each record's field table (see pelk/detail/Record.h).
#pragma once

#include <pelk/detail/Record.h>

#include "core/Log.h"
#include "core/Text.h"
#include "core/Wire.h"

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vusk::iface::pelk::detail {

// Turns a record's field table into its comparison, text form and wire form.
// FieldList<Impl>::forEach walks the member pointers in table order, and each operation is a small
// visitor handed to that walk. Table order is therefore both sort order and wire order: moving a
// field changes both, while encoding and decoding stay in step because they share the walk.
// PELK_FIELD_LIST has to come before PELK_DEFINE_RECORD for the same record, since the latter uses
// the walk. The codecs are not members of the record and reach its implementation through
// RecordAccess.
struct RecordAccess {
    template <class R>
    static auto& impl(R& record) {
        return record.pImpl.get();
    }
    // The spelled-out const gives a read-only view whatever get() returns, so sizing and encoding
    // cannot change the record; decoding takes the overload above.
    template <class R>
    static const auto& impl(const R& record) {
        return record.pImpl.get();
    }
};

// The bad cast of an absent optional field.
class BadCast final : public std::bad_cast {
public:
    // The standard leaves the text of std::bad_cast::what to the implementation; the override
    // fixes it.
    const char* what() const noexcept override { return "bad cast"; }
};

// The value of an optional field for its getter: absent gives the fatal record, then the bad cast.
template <class T>
const T& presentValue(const std::optional<T>& field, const char* file, int line, const char* function) {
    // The test is made twice because the fatal record may return. The throw then still keeps
    // *field from being read on an empty optional, which would be undefined behaviour.
    if (!field) PELK_FATAL_AT(file, line, function, "Optional not assigned");
    if (!field) throw BadCast();
    // The reference points into the record's implementation; the generated getter returns T by
    // value and so copies it out.
    return *field;
}

// The text around a field's value: "; key=" and, for an absent optional field, "; key='none'".
struct FieldText {
    // Both views point at string literals from PELK_VISIT_FIELD, so they never dangle.
    std::string_view present;
    std::string_view absent;
};

// FieldList<Impl>::forEach(visit) calls visit(&Impl::member, FieldText) for each field in order
// and stops when a call returns false.
template <class Impl>
struct FieldList;

// Matches only an unqualified std::optional; the helpers below deduce T from a const T& parameter,
// which strips the const first.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// -1, 0 or 1: the field order of two values.
template <class T>
int compareValues(const T& a, const T& b) {
    if constexpr (IsOptional<T>::value) {
        // Absent sorts before present: absent against present gives 0 - 1 = -1, and two absent
        // values give 0. Past this line both can be dereferenced.
        if (!a || !b) return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
        return compareValues(*a, *b);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // compare may return any int, so only its sign is kept.
        const int c = a.compare(b);
        return (c > 0) - (c < 0);
    } else if constexpr (IsList<T>::value) {
        auto x = a.begin();
        auto y = b.begin();
        for (; x != a.end() && y != b.end(); ++x, ++y) {
            // The first unequal pair decides, whatever the lengths.
            if (const int c = compareValues(*x, *y)) return c;
        }
        // Reached when one list is a prefix of the other; the shorter sorts first. For {1, 2}
        // against {1, 2, 3}, x is at its end and y is not, giving -1 + 0 = -1; the reverse gives 0
        // + 1 = 1, and equal lengths give 0.
        return (y == b.end() ? 0 : -1) + (x == a.end() ? 0 : 1);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // Subtracting the two comparisons, not the values, cannot overflow: 2 against 5 gives 0 -
        // 1 = -1.
        return (b < a) - (a < b);
    } else {
        // A class type without a branch above needs equals and lessThan. Equality is asked first
        // because a false lessThan alone does not tell equal from greater.
        return a.equals(b) ? 0 : (a.lessThan(b) ? -1 : 1);
    }
}

template <class Impl>
bool equalFields(const Impl& a, const Impl& b) {
    // forEach returns true only if no visit returned false, so its result is the answer and the
    // walk ends at the first difference.
    return FieldList<Impl>::forEach([&](auto member, const FieldText&) { return a.*member == b.*member; });
}

template <class Impl>
bool lessFields(const Impl& a, const Impl& b) {
    // Holds the result of the last field compared; it stays 0 when all fields are equal, which
    // makes the answer false.
    int order = 0;
    FieldList<Impl>::forEach([&](auto member, const FieldText&) {
        order = compareValues(a.*member, b.*member);
        // Later fields count only while the earlier ones tie: (1, 5) against (1, 3) gives 0, then
        // 1, so the first is not less.
        return order == 0;
    });
    return order < 0;
}

template <class T>
void printValue(std::ostream& os, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        os << (value ? '1' : '0');
    } else if constexpr (std::is_same_v<T, std::string>) {
        // write ignores the stream's width and fill, which << would apply to a string.
        os.write(value.data(), static_cast<std::streamsize>(value.size()));
    } else if constexpr (IsList<T>::value) {
        // Elements are written with their own <<, not through printValue.
        printList(os, value);
    } else {
        // Enumerations and nested records need a visible << here; an unsigned char comes out as a
        // character, not as a number.
        os << value;
    }
}

template <class T>
void printField(std::ostream& os, const T& value, const FieldText& text) {
    if constexpr (IsOptional<T>::value) {
        if (!value) {
            // The absent text already contains its 'none', so no value follows.
            os << text.absent;
            return;
        }
        os << text.present;
        printValue(os, *value);
    } else {
        os << text.present;
        printValue(os, value);
    }
}

// A record named Range with a plain field a of 1 and an absent optional b would read "Range; a=1;
// b='none'".
template <class Impl>
std::string fieldsText(std::string_view name, const Impl& impl) {
    std::ostringstream os;
    os << name;
    FieldList<Impl>::forEach([&](auto member, const FieldText& text) {
        printField(os, impl.*member, text);
        return true;
    });
    return os.str();
}

// An optional field travels as a presence byte, then its value when present.
template <class T>
std::size_t fieldSize(const T& value) {
    if constexpr (IsOptional<T>::value) {
        // An optional int takes 1 + 4 = 5 bytes when present and 1 when absent. This must match
        // what encodeField writes.
        return value ? addSize(1, Codec<typename T::value_type>::size(*value)) : 1;
    } else {
        return Codec<T>::size(value);
    }
}

template <class T>
void encodeField(ByteStream& s, const T& value, const Connection& c) {
    if constexpr (IsOptional<T>::value) {
        // A present optional int of 7 goes out as the bytes 01 07 00 00 00.
        writePresence(s, value.has_value());
        if (value) Codec<typename T::value_type>::encode(s, *value, c);
    } else {
        Codec<T>::encode(s, value, c);
    }
}

template <class T>
void decodeField(ByteStream& s, T& value, const Connection& c) {
    if constexpr (IsOptional<T>::value) {
        // Any byte but 0 counts as present. The reset matters when the target already holds a
        // value, which would otherwise survive an absent field.
        if (readPresence(s))
            value = Codec<typename T::value_type>::decode(s, c);
        else
            value.reset();
    } else {
        value = Codec<T>::decode(s, c);
    }
}

template <class Impl>
std::size_t sizeFields(const Impl& impl) {
    // Starts at 0 because a record has no header of its own. The sum sticks at SIZE_MAX instead of
    // wrapping, so wireSize can still refuse it.
    std::size_t total = 0;
    FieldList<Impl>::forEach([&](auto member, const FieldText&) {
        total = addSize(total, fieldSize(impl.*member));
        return true;
    });
    return total;
}

// Writes no names, tags or field count, so both ends must have the same table in the same order.
template <class Impl>
void encodeFields(ByteStream& s, const Impl& impl, const Connection& c) {
    FieldList<Impl>::forEach([&](auto member, const FieldText&) {
        encodeField(s, impl.*member, c);
        return true;
    });
}

// If a read throws, the fields before it are already assigned; Codec<Record>::decode fills a local
// record, so its caller gets none of them.
template <class Impl>
void decodeFields(ByteStream& s, Impl& impl, const Connection& c) {
    FieldList<Impl>::forEach([&](auto member, const FieldText&) {
        decodeField(s, impl.*member, c);
        return true;
    });
}

}  // namespace vusk::iface::pelk::detail

// Two steps are needed because # does not expand its operand: with PELK_RECORD defined as Media,
// the outer macro yields "Media", the inner one alone "PELK_RECORD".
#define PELK_STRINGIFY_(x) #x
#define PELK_STRINGIFY(x) PELK_STRINGIFY_(x)

// Members of an implementation class, from a field table.
#define PELK_FIELD_MEMBER(Stem, T, key) T key{};
// With no initialiser the optional starts empty, so a new record reports the field as absent,
// whereas a plain field starts as T{}.
#define PELK_OPTIONAL_MEMBER(Stem, T, key) std::optional<T> key;

// The walk over a field table: PELK_FIELD_LIST(MediaImpl, PELK_MEDIA_FIELDS).
#define PELK_VISIT_FIELD(Stem, T, key)                                                        \
    if (!visit(&Impl::key, ::vusk::iface::pelk::detail::FieldText{"; " #key "=", "; " #key "='none'"})) \
        return false;
// Expand at global scope, as it opens the namespace itself. The table takes two macros; both are
// PELK_VISIT_FIELD because the visitors recognise optional fields by type.
#define PELK_FIELD_LIST(ImplType, FIELDS)                   \
    namespace vusk::iface::pelk::detail {                   \
    template <>                                             \
    struct FieldList<ImplType> {                            \
        using Impl = ImplType;                              \
        template <class Visit>                              \
        static bool forEach(Visit&& visit) {                \
            FIELDS(PELK_VISIT_FIELD, PELK_VISIT_FIELD)      \
            return true;                                    \
        }                                                   \
    };                                                      \
    }

// Accessor definitions; PELK_RECORD names the record whose table is expanded.
#define PELK_DEFINE_FIELD(Stem, T, key)                                                                \
    T PELK_RECORD::get##Stem() const { return pImpl.get().key; }                                       \
    void PELK_RECORD::set##Stem(::vusk::iface::pelk::detail::In<T> value) { pImpl.get().key = value; }

// The plain getter records and throws on an absent field, while getOrDefault quietly returns the
// argument. Setting a value makes the field present, even if it equals a default; only clear
// empties it again.
#define PELK_DEFINE_OPTIONAL_FIELD(Stem, T, key)                                                        \
    T PELK_RECORD::get##Stem() const {                                                                  \
        return ::vusk::iface::pelk::detail::presentValue(                                               \
            pImpl.get().key, __FILE__, __LINE__,                                                        \
            "vusk::iface::pelk::" PELK_STRINGIFY(PELK_RECORD) "::get" #Stem);                           \
    }                                                                                                   \
    T PELK_RECORD::getOrDefault##Stem(::vusk::iface::pelk::detail::In<T> defaultValue) const {          \
        const auto& field = pImpl.get().key;                                                            \
        return field ? *field : defaultValue;                                                           \
    }                                                                                                   \
    void PELK_RECORD::set##Stem(::vusk::iface::pelk::detail::In<T> value) { pImpl.get().key = value; }  \
    bool PELK_RECORD::has##Stem() const { return pImpl.get().key.has_value(); }                         \
    void PELK_RECORD::clear##Stem() { pImpl.get().key.reset(); }

// Everything a record has besides its accessors: the implementation's clone and make functions,
// the special members, comparison, text form, operators, ToString and the internal codec.
#define PELK_DEFINE_RECORD(Record)                                                                      \
    namespace vusk::iface::pelk {                                                                       \
    std::shared_ptr<Record##Impl> clone##Record##Impl(const Record##Impl* impl) {                       \
        return std::make_shared<Record##Impl>(*impl);                                                   \
    }                                                                                                   \
    std::shared_ptr<Record##Impl> make##Record##Impl() { return std::make_shared<Record##Impl>(); }     \
    Record::Record() : pImpl(&clone##Record##Impl, make##Record##Impl()) {}                             \
    Record::Record(const Record& other) = default;                                                      \
    Record::Record(Record&& other) noexcept = default;                                                  \
    Record::~Record() = default;                                                                        \
    Record& Record::operator=(const Record& other) = default;                                           \
    Record& Record::operator=(Record&& other) noexcept = default;                                       \
    bool Record::equals(const Record& other) const {                                                    \
        return detail::equalFields(pImpl.get(), other.pImpl.get());                                     \
    }                                                                                                   \
    bool Record::lessThan(const Record& other) const {                                                  \
        return detail::lessFields(pImpl.get(), other.pImpl.get());                                      \
    }                                                                                                   \
    std::string Record::toString() const { return detail::fieldsText(#Record, pImpl.get()); }           \
    bool operator==(const Record& a, const Record& b) { return a.equals(b); }                           \
    bool operator!=(const Record& a, const Record& b) { return !(a == b); }                             \
    bool operator<(const Record& a, const Record& b) { return a.lessThan(b); }                          \
    bool operator>(const Record& a, const Record& b) { return b < a; }                                  \
    bool operator<=(const Record& a, const Record& b) { return !(b < a); }                              \
    bool operator>=(const Record& a, const Record& b) { return !(a < b); }                              \
    std::ostream& operator<<(std::ostream& os, const Record& record) { return os << record.toString(); } \
    template PELK_EXPORT std::string ToString<Record>(const Record&);                                   \
    namespace detail {                                                                                  \
    std::size_t Codec<Record>::size(const Record& record) {                                             \
        return sizeFields(RecordAccess::impl(record));                                                  \
    }                                                                                                   \
    void Codec<Record>::encode(ByteStream& s, const Record& record, const Connection& c) {              \
        encodeFields(s, RecordAccess::impl(record), c);                                                 \
    }                                                                                                   \
    Record Codec<Record>::decode(ByteStream& s, const Connection& c) {                                  \
        Record record;                                                                                  \
        decodeFields(s, RecordAccess::impl(record), c);                                                 \
        return record;                                                                                  \
    }                                                                                                   \
    }                                                                                                   \
    }
