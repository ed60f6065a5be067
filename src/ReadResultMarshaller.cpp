// Wire coder of ReadResult, and of the ReadResultList list.
#include <pelk/ReadResultMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(ReadResultMarshaller, ReadResult)
PELK_DEFINE_LIST(ReadResultList)

}  // namespace vusk::iface::pelk
