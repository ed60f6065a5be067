// The HtProfileSet record, made from its field table.
#include <pelk/HtProfileSet.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// One field table feeds the members here, the definitions below and the field list at the end, so
// a new field is added in the table alone.
class HtProfileSetImpl {
public:
    virtual ~HtProfileSetImpl() = default;
    PELK_HT_PROFILE_SET_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD HtProfileSet
PELK_HT_PROFILE_SET_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::HtProfileSetImpl, PELK_HT_PROFILE_SET_FIELDS)
PELK_DEFINE_RECORD(HtProfileSet)
