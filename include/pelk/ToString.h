// Generic text conversion: the value's stream output as a string.
//
// Instances exist for every type the library offers: the enumerations, unsigned char, int,
// long long, double, bool, std::string, the records, the lists and the interface references.
#pragma once

#include <pelk/Export.h>

#include <string>

namespace vusk::iface::pelk {

template <class T>
std::string ToString(const T& value);

extern template PELK_EXPORT std::string ToString<unsigned char>(const unsigned char&);
extern template PELK_EXPORT std::string ToString<int>(const int&);
extern template PELK_EXPORT std::string ToString<long long>(const long long&);
extern template PELK_EXPORT std::string ToString<double>(const double&);
extern template PELK_EXPORT std::string ToString<bool>(const bool&);
extern template PELK_EXPORT std::string ToString<std::string>(const std::string&);

}  // namespace vusk::iface::pelk
