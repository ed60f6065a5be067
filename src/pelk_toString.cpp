// Text conversion of the primitive types.
#include <pelk/ToString.h>

#include "core/Text.h"

namespace vusk::iface::pelk {

template PELK_EXPORT std::string ToString<unsigned char>(const unsigned char&);
template PELK_EXPORT std::string ToString<int>(const int&);
template PELK_EXPORT std::string ToString<long long>(const long long&);
template PELK_EXPORT std::string ToString<double>(const double&);
template PELK_EXPORT std::string ToString<bool>(const bool&);
template PELK_EXPORT std::string ToString<std::string>(const std::string&);

}  // namespace vusk::iface::pelk
