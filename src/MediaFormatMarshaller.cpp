// Wire coder of MediaFormat, and of the MediaFormatList list.
#include <pelk/MediaFormatMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(MediaFormatMarshaller, MediaFormat)
PELK_DEFINE_LIST(MediaFormatList)

}  // namespace vusk::iface::pelk
