// Wire coder of ReadResult.
#pragma once

#include <pelk/ReadResult.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(ReadResult)

}  // namespace vusk::iface::pelk
