#include <pelk/IClientSession.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
IClientSession::~IClientSession() {}

}  // namespace vusk::iface::pelk
