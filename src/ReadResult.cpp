// The ReadResult record, made from its field table.
#include <pelk/ReadResult.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// Each table entry becomes a plain or an optional member here, and the same entry reappears in the
// definitions and the field list.
class ReadResultImpl {
public:
    virtual ~ReadResultImpl() = default;
    PELK_READ_RESULT_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD ReadResult
PELK_READ_RESULT_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::ReadResultImpl, PELK_READ_RESULT_FIELDS)
PELK_DEFINE_RECORD(ReadResult)
