// One media format the service knows: its identifier, sizes, regions and names.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

// Declares a value class for a media format, with accessors generated from one field table and the
// values held behind pImpl.
class MediaFormatImpl;

// No row uses OPTIONAL, so every field has just get and set, and none can be reported as absent.
#define PELK_MEDIA_FORMAT_FIELDS(FIELD, OPTIONAL)   \
    FIELD(Id, FormatId, id)                         \
    FIELD(Width, int, width)                        \
    FIELD(Length, int, length)                      \
    FIELD(RegionList, RegionList, region_list)      \
    FIELD(Name, std::string, name)                  \
    FIELD(ImperialName, std::string, imperial_name)

class PELK_EXPORT MediaFormat {
    PELK_DECLARE_RECORD_MEMBERS(MediaFormat)
    PELK_MEDIA_FORMAT_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(MediaFormat)

}  // namespace vusk::iface::pelk
