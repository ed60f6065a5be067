// The Range record, made from its field table.
#include <pelk/Range.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class RangeImpl {
public:
    virtual ~RangeImpl() = default;
    PELK_RANGE_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD Range
PELK_RANGE_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::RangeImpl, PELK_RANGE_FIELDS)
PELK_DEFINE_RECORD(Range)
