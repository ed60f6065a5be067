// Wire coder of Range.
#include <pelk/RangeMarshaller.h>

#include "core/Marshaller.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(RangeMarshaller, Range)

}  // namespace vusk::iface::pelk
