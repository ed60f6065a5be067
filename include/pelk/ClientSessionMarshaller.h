// Wire coder of IClientSession references. The client, which implements IClientSession, encodes its object
// and the server decodes a proxy for it.
#pragma once

#include <pelk/IClientSession.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(ClientSession)

}  // namespace vusk::iface::pelk
