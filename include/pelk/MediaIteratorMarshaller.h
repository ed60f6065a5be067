// Wire coder of IMediaIterator references. The server, which implements IMediaIterator, encodes its object
// and the client decodes a proxy for it.
#pragma once

#include <pelk/IMediaIterator.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(MediaIterator)

}  // namespace vusk::iface::pelk
