#include <pelk/ISettings.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
ISettings::~ISettings() {}

}  // namespace vusk::iface::pelk
