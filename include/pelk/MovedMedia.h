// A medium that moved in the catalog: its identifier and its new position.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

namespace vusk::iface::pelk {

class MovedMediaImpl;

#define PELK_MOVED_MEDIA_FIELDS(FIELD, OPTIONAL) \
    FIELD(MovedMediaId, int, moved_media_id)     \
    FIELD(NewPosition, int, new_position)

class PELK_EXPORT MovedMedia {
    PELK_DECLARE_RECORD_MEMBERS(MovedMedia)
    PELK_MOVED_MEDIA_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(MovedMedia)

}  // namespace vusk::iface::pelk
