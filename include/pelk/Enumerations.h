// The enumerations of the media catalog interface and their text conversion.
//
// A value of an enumeration may hold any 32-bit number: one that names no enumerator prints as
// "unknown " and the enumeration's name.
#pragma once

#include <pelk/Export.h>

#include <iosfwd>
#include <string>

namespace vusk::iface::pelk {

#define PELK_ENUM_BEGIN(Name) enum Name : int {
#define PELK_ENUMERATOR(Name, Enumerator) Enumerator,
#define PELK_ENUM_END(Name) };
#include <pelk/Enumerations.def>

// The enumerator named exactly by `text`; otherwise a fatal record and the enumerator of value 0.
template <class E>
E FromString(const std::string& text);

// operator<< writes the enumerator's name; operator>> sets the value from the stream's whole text
// and leaves the stream's position and state as they were.
#define PELK_ENUM_BEGIN(Name)                                                    \
    PELK_EXPORT std::ostream& operator<<(std::ostream& os, const Name& value);  \
    PELK_EXPORT std::istream& operator>>(std::istringstream& in, Name& value);  \
    template <>                                                                  \
    PELK_EXPORT Name FromString<Name>(const std::string& text);
#include <pelk/Enumerations.def>

}  // namespace vusk::iface::pelk
