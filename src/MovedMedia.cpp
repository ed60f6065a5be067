// The MovedMedia record, made from its field table.
#include <pelk/MovedMedia.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// With a user-declared destructor there are no implicit moves, so a moved MovedMediaImpl is copied
// field by field.
class MovedMediaImpl {
public:
    virtual ~MovedMediaImpl() = default;
    PELK_MOVED_MEDIA_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD MovedMedia
PELK_MOVED_MEDIA_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::MovedMediaImpl, PELK_MOVED_MEDIA_FIELDS)
PELK_DEFINE_RECORD(MovedMedia)
