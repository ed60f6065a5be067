// The MediaQuery record, made from its field table.
#include <pelk/MediaQuery.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// Holds the fields by table order; the table takes one macro for plain fields and another for
// optional ones.
class MediaQueryImpl {
public:
    virtual ~MediaQueryImpl() = default;
    PELK_MEDIA_QUERY_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD MediaQuery
PELK_MEDIA_QUERY_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

// Lists the same fields for code that walks a record.
PELK_FIELD_LIST(vusk::iface::pelk::MediaQueryImpl, PELK_MEDIA_QUERY_FIELDS)
PELK_DEFINE_RECORD(MediaQuery)
