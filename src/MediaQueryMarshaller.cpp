// Wire coder of MediaQuery.
#include <pelk/MediaQueryMarshaller.h>

#include "core/Marshaller.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(MediaQueryMarshaller, MediaQuery)

}  // namespace vusk::iface::pelk
