// Wire coder of CatalogChanges.
#pragma once

#include <pelk/CatalogChanges.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(CatalogChanges)

}  // namespace vusk::iface::pelk
