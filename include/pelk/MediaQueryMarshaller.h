// Wire coder of MediaQuery.
#pragma once

#include <pelk/MediaQuery.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(MediaQuery)

}  // namespace vusk::iface::pelk
