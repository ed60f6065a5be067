// Wire coders of the sixteen lists.
#pragma once

#include <pelk/Lists.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_LISTS(PELK_DECLARE_MARSHALLER)

}  // namespace vusk::iface::pelk
