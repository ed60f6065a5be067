// Wire coder of IServerSession references. The server, which implements IServerSession, encodes its object
// and the client decodes a proxy for it.
#pragma once

#include <pelk/IServerSession.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(ServerSession)

}  // namespace vusk::iface::pelk
