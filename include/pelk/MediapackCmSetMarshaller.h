// Wire coder of MediapackCmSet.
#pragma once

#include <pelk/MediapackCmSet.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(MediapackCmSet)

}  // namespace vusk::iface::pelk
