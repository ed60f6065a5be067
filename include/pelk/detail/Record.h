// Building blocks of the record classes.
//
// Each record lists its fields once, in a table macro of the form
//     #define PELK_X_FIELDS(FIELD, OPTIONAL) FIELD(Stem, Type, key) OPTIONAL(Stem, Type, key) ...
// in field order (also the order of comparison, text and wire form). The same table declares the
// accessors here and defines the implementation, the accessors and the walks over the fields in
// the library.
#pragma once

#include <pelk/Export.h>
#include <pelk/ImplPtr.h>

#include <iosfwd>
#include <string>
#include <type_traits>

namespace vusk::iface::pelk::detail {

// Numbers, bools and enumerations by value; strings, lists and records by const reference.
template <class T>
using In = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

struct RecordAccess;

}  // namespace vusk::iface::pelk::detail

// getX and setX of a field that is always there.
#define PELK_DECLARE_FIELD(Stem, T, key) \
    T get##Stem() const;                 \
    void set##Stem(::vusk::iface::pelk::detail::In<T> value);

// The five accessors of an optional field. getX on an absent field writes the fatal record
// "Optional not assigned" and throws std::bad_cast.
#define PELK_DECLARE_OPTIONAL_FIELD(Stem, T, key)                                  \
    T get##Stem() const;                                                           \
    T getOrDefault##Stem(::vusk::iface::pelk::detail::In<T> defaultValue) const;  \
    void set##Stem(::vusk::iface::pelk::detail::In<T> value);                      \
    bool has##Stem() const;                                                        \
    void clear##Stem();

// The special members, comparison and text form that every record has.
#define PELK_DECLARE_RECORD_MEMBERS(Record)              \
public:                                                  \
    Record();                                            \
    Record(const Record& other);                         \
    Record(Record&& other) noexcept;                     \
    ~Record();                                           \
    Record& operator=(const Record& other);              \
    Record& operator=(Record&& other) noexcept;          \
    bool equals(const Record& other) const;              \
    bool lessThan(const Record& other) const;            \
    std::string toString() const;                        \
                                                         \
private:                                                 \
    friend struct ::vusk::iface::pelk::detail::RecordAccess; \
    ImplPtr<Record##Impl> pImpl;                         \
                                                         \
public:

// ==, !=, <, >, <=, >= and the text output.
#define PELK_DECLARE_RECORD_FUNCTIONS(Record)                                   \
    PELK_EXPORT bool operator==(const Record& a, const Record& b);              \
    PELK_EXPORT bool operator!=(const Record& a, const Record& b);              \
    PELK_EXPORT bool operator<(const Record& a, const Record& b);               \
    PELK_EXPORT bool operator>(const Record& a, const Record& b);               \
    PELK_EXPORT bool operator<=(const Record& a, const Record& b);              \
    PELK_EXPORT bool operator>=(const Record& a, const Record& b);              \
    PELK_EXPORT std::ostream& operator<<(std::ostream& os, const Record& record);
