// Wire coder of HtProfileSet.
#pragma once

#include <pelk/HtProfileSet.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(HtProfileSet)

}  // namespace vusk::iface::pelk
