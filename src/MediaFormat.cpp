// The MediaFormat record, made from its field table.
#include <pelk/MediaFormat.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

// The declared destructor keeps the compiler from adding move operations, so moving an Impl falls
// back to copying its fields.
class MediaFormatImpl {
public:
    virtual ~MediaFormatImpl() = default;
    PELK_MEDIA_FORMAT_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

// Set only while the table below is expanded.
#define PELK_RECORD MediaFormat
PELK_MEDIA_FORMAT_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::MediaFormatImpl, PELK_MEDIA_FORMAT_FIELDS)
PELK_DEFINE_RECORD(MediaFormat)
