// The ParameterDetail record, made from its field table.
#include <pelk/ParameterDetail.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// The table is the single source for members, field definitions and field list, which keeps the
// three in step when a field changes.
class ParameterDetailImpl {
public:
    virtual ~ParameterDetailImpl() = default;
    PELK_PARAMETER_DETAIL_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD ParameterDetail
PELK_PARAMETER_DETAIL_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::ParameterDetailImpl, PELK_PARAMETER_DETAIL_FIELDS)
PELK_DEFINE_RECORD(ParameterDetail)
