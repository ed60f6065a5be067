// Wire coder of Parameter.
#pragma once

#include <pelk/Parameter.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(Parameter)

}  // namespace vusk::iface::pelk
