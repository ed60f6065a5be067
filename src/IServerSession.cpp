#include <pelk/IServerSession.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
IServerSession::~IServerSession() {}

}  // namespace vusk::iface::pelk
