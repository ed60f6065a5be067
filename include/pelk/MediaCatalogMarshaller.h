// Wire coder of IMediaCatalog references. The server, which implements IMediaCatalog, encodes its object
// and the client decodes a proxy for it.
#pragma once

#include <pelk/IMediaCatalog.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(MediaCatalog)

}  // namespace vusk::iface::pelk
