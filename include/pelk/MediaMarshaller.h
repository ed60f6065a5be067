// Wire coder of Media.
#pragma once

#include <pelk/Media.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(Media)

}  // namespace vusk::iface::pelk
