// A change of the media catalog: the media added and changed, the identifiers of the media
// deleted and the media moved, each list optional. An absent list and an empty one differ.
#pragma once

#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/MovedMedia.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

namespace vusk::iface::pelk {

class CatalogChangesImpl;

#define PELK_CATALOG_CHANGES_FIELDS(FIELD, OPTIONAL) \
    OPTIONAL(Added, MediaList, added)                \
    OPTIONAL(Changed, MediaList, changed)            \
    OPTIONAL(Deleted, MediaIds, deleted)             \
    OPTIONAL(Moved, MovedMediaList, moved)

class PELK_EXPORT CatalogChanges {
    PELK_DECLARE_RECORD_MEMBERS(CatalogChanges)
    PELK_CATALOG_CHANGES_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(CatalogChanges)

}  // namespace vusk::iface::pelk
