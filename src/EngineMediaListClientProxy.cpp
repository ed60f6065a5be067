// Each method of IEngineMediaListClient as one remote call.
#include "EngineMediaListClientProxy.h"

namespace vusk::iface::pelk {

void EngineMediaListClientProxy::engineMediaListChanged(const MediaList& mediaList) { send(34, mediaList); }

}  // namespace vusk::iface::pelk
