#include <pelk/IClientSessionDetailed.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
IClientSessionDetailed::~IClientSessionDetailed() {}

}  // namespace vusk::iface::pelk
