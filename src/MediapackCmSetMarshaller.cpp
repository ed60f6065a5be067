// Wire coder of MediapackCmSet, and of the MediapackCmSetList list.
#include <pelk/MediapackCmSetMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(MediapackCmSetMarshaller, MediapackCmSet)
PELK_DEFINE_LIST(MediapackCmSetList)

}  // namespace vusk::iface::pelk
