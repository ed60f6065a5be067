// Wire coder of MovedMedia.
#pragma once

#include <pelk/MovedMedia.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(MovedMedia)

}  // namespace vusk::iface::pelk
