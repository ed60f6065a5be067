// The bounds of a parameter's values. A minimum above the maximum is kept as it is.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

namespace vusk::iface::pelk {

class RangeImpl;

#define PELK_RANGE_FIELDS(FIELD, OPTIONAL) \
    FIELD(Min, int, min)                   \
    FIELD(Max, int, max)

class PELK_EXPORT Range {
    PELK_DECLARE_RECORD_MEMBERS(Range)
    PELK_RANGE_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(Range)

}  // namespace vusk::iface::pelk
