// Wire coder of Range.
#pragma once

#include <pelk/Range.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(Range)

}  // namespace vusk::iface::pelk
