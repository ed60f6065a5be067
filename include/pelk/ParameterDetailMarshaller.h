// Wire coder of ParameterDetail.
#pragma once

#include <pelk/ParameterDetail.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(ParameterDetail)

}  // namespace vusk::iface::pelk
