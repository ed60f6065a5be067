// The CatalogChanges record, made from its field table.
#include <pelk/CatalogChanges.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// Members come straight from the field table, in table order, so they are also constructed in that
// order and destroyed in reverse.
class CatalogChangesImpl {
public:
    virtual ~CatalogChangesImpl() = default;
    PELK_CATALOG_CHANGES_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD CatalogChanges
PELK_CATALOG_CHANGES_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

// Stands outside the namespace, hence the fully qualified Impl name.
PELK_FIELD_LIST(vusk::iface::pelk::CatalogChangesImpl, PELK_CATALOG_CHANGES_FIELDS)
PELK_DEFINE_RECORD(CatalogChanges)
