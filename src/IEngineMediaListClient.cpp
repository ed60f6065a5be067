#include <pelk/IEngineMediaListClient.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
IEngineMediaListClient::~IEngineMediaListClient() {}

}  // namespace vusk::iface::pelk
