/*
 * Defines the wire coder of ProductSpecificParameters from the shared marshaller macro.
 */
#include <pelk/ProductSpecificParametersMarshaller.h>

#include "core/Marshaller.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(ProductSpecificParametersMarshaller, ProductSpecificParameters)

}  // namespace vusk::iface::pelk
