// The PossibleValues record, made from its field table.
#include <pelk/PossibleValues.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// Reordering the table reorders these members, and with them their construction and the field list
// below.
class PossibleValuesImpl {
public:
    virtual ~PossibleValuesImpl() = default;
    PELK_POSSIBLE_VALUES_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD PossibleValues
PELK_POSSIBLE_VALUES_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

// Expanded at global scope, so the Impl needs its full name.
PELK_FIELD_LIST(vusk::iface::pelk::PossibleValuesImpl, PELK_POSSIBLE_VALUES_FIELDS)
PELK_DEFINE_RECORD(PossibleValues)
