// Wire coder of HtProfileSet, and of the HtProfileSetList list.
#include <pelk/HtProfileSetMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(HtProfileSetMarshaller, HtProfileSet)
PELK_DEFINE_LIST(HtProfileSetList)

}  // namespace vusk::iface::pelk
