// Wire coder of MediaFormat.
#pragma once

#include <pelk/MediaFormat.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(MediaFormat)

}  // namespace vusk::iface::pelk
