// The MediapackCmSet record, made from its field table.
#include <pelk/MediapackCmSet.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class MediapackCmSetImpl {
public:
    virtual ~MediapackCmSetImpl() = default;
    PELK_MEDIAPACK_CM_SET_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

// PELK_RECORD names the record while its table is expanded, and is undefined right after so that
// the name can be used for another record.
#define PELK_RECORD MediapackCmSet
PELK_MEDIAPACK_CM_SET_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::MediapackCmSetImpl, PELK_MEDIAPACK_CM_SET_FIELDS)
PELK_DEFINE_RECORD(MediapackCmSet)
