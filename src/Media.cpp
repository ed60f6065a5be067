// The Media record, made from its field table. The product-specific parameters are held by value,
// so copying a MediaImpl copies them deeply.
#include <pelk/Media.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class MediaImpl {
public:
    virtual ~MediaImpl() = default;
    PELK_MEDIA_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD Media
PELK_MEDIA_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::MediaImpl, PELK_MEDIA_FIELDS)
PELK_DEFINE_RECORD(Media)
