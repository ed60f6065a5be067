// The Parameter record, made from its field table.
#include <pelk/Parameter.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class ParameterImpl {
public:
    virtual ~ParameterImpl() = default;
    PELK_PARAMETER_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD Parameter
PELK_PARAMETER_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::ParameterImpl, PELK_PARAMETER_FIELDS)
PELK_DEFINE_RECORD(Parameter)
