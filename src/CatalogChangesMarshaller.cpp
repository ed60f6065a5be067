// Wire coder of CatalogChanges.
#include <pelk/CatalogChangesMarshaller.h>

#include "core/Marshaller.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(CatalogChangesMarshaller, CatalogChanges)

}  // namespace vusk::iface::pelk
