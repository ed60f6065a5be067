// Wire coder of ISettings references. The server, which implements ISettings, encodes its object
// and the client decodes a proxy for it.
#pragma once

#include <pelk/ISettings.h>
#include <pelk/detail/ReferenceMarshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_REFERENCE_MARSHALLER(Settings)

}  // namespace vusk::iface::pelk
