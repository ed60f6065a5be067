/*
 * Converts enumerations to and from their names. The templates work from detail::EnumInfo, and
 * Enumerations.def then stamps out the stream operators, FromString and ToString for each listed
 * enumeration. Reading goes from operator>> through FromString and fromText to matchName.
 */
#include <pelk/Enumerations.h>
#include <pelk/ToString.h>

#include "core/EnumInfo.h"
#include "core/Log.h"
#include "core/Text.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace vusk::iface::pelk {
namespace {

template <class E>
bool matchName(const std::string& text, E& value) {
    using Info = detail::EnumInfo<E>;
    // The index of a name is the enumerator's value, so names must stand in value order from 0: a
    // match at names[2] gives the enumerator with value 2. The comparison is exact, case included.
    for (int i = 0; i < Info::count; ++i) {
        if (Info::names[i] == text) {
            value = static_cast<E>(i);
            return true;
        }
    }
    // On failure value keeps what the caller put in it.
    return false;
}

template <class E>
E fromText(const std::string& text) {
    E value{};
    if (matchName(text, value)) return value;
    PELK_FATAL(PELK_QUALIFIED("FromString"), detail::EnumInfo<E>::notAName, text.c_str());
    // Reached only if PELK_FATAL returns; unknown text then yields the value 0.
    return static_cast<E>(0);
}

template <class E>
std::ostream& writeName(std::ostream& os, E value) {
    const std::string_view name = detail::EnumInfo<E>::nameOf(value);
    // As one string, so that the stream's width and fill apply to the name as a whole.
    return os << name;
}

}  // namespace

// The operator>> made here looks up the whole buffer, in.str(), whatever the read position, and
// does not advance it.
#define PELK_ENUM_BEGIN(Name)                                                          \
    std::ostream& operator<<(std::ostream& os, const Name& value) { return writeName(os, value); } \
    template <>                                                                        \
    Name FromString<Name>(const std::string& text) { return fromText<Name>(text); }    \
    std::istream& operator>>(std::istringstream& in, Name& value) {                    \
        value = FromString<Name>(in.str());                                            \
        return in;                                                                     \
    }                                                                                  \
    template PELK_EXPORT std::string ToString<Name>(const Name&);
#include <pelk/Enumerations.def>

}  // namespace vusk::iface::pelk
