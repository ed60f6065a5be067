// A filter on media for the catalog's cursor; every condition may be left out. The record only
// carries the conditions: the server gives them their meaning.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class MediaQueryImpl;

#define PELK_MEDIA_QUERY_FIELDS(FIELD, OPTIONAL) \
    OPTIONAL(Name, std::string, name)            \
    OPTIONAL(Type, std::string, type)            \
    OPTIONAL(IsTab, bool, is_tab)                \
    OPTIONAL(IsInsert, bool, is_insert)          \
    OPTIONAL(MinWidth, int, min_width)           \
    OPTIONAL(MaxWidth, int, max_width)           \
    OPTIONAL(MinLength, int, min_length)         \
    OPTIONAL(MaxLength, int, max_length)         \
    OPTIONAL(MinWeight, int, min_weight)         \
    OPTIONAL(MaxWeight, int, max_weight)         \
    OPTIONAL(ColorName, std::string, color_name) \
    OPTIONAL(PunchCount, int, punch_count)       \
    OPTIONAL(CycleLength, int, cycle_length)

class PELK_EXPORT MediaQuery {
    PELK_DECLARE_RECORD_MEMBERS(MediaQuery)
    PELK_MEDIA_QUERY_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(MediaQuery)

}  // namespace vusk::iface::pelk
