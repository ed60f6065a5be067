// Wire coder of IEngineMediaListClient references. The client, which implements the interface, encodes
// its object and the server decodes a proxy for it.
#pragma once

#include <pelk/IEngineMediaListClient.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(EngineMediaListClient)

}  // namespace vusk::iface::pelk
