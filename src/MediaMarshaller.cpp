// Wire coder of Media, and of the MediaList list.
#include <pelk/MediaMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(MediaMarshaller, Media)
PELK_DEFINE_LIST(MediaList)

}  // namespace vusk::iface::pelk
