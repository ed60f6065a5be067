// Wire coder of ProductSpecificParameters: for each field in order a presence byte (1 or 0; any
// byte but 0 reads as present), then the value when present. No header, no count.
#pragma once

#include <pelk/ProductSpecificParameters.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(ProductSpecificParameters)

}  // namespace vusk::iface::pelk
