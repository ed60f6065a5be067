// Wire coder of MovedMedia, and of the MovedMediaList list.
#include <pelk/MovedMediaMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(MovedMediaMarshaller, MovedMedia)
PELK_DEFINE_LIST(MovedMediaList)

}  // namespace vusk::iface::pelk
