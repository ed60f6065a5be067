// One print medium of the catalog: identity, sizes, colour, tab and insert properties, the
// optional insert type and thickness, three parameter lists, two flags and, optionally, the
// medium's product-specific parameters, which each Media owns: a copy has its own.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/Parameter.h>
#include <pelk/ProductSpecificParameters.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

// Builds the value class of one print medium from a single field table. Expanded inside the class,
// the table gives a plain field a getter and a setter, and an optional field also a presence test,
// a clear and a getter with a fallback. The values are reached through pImpl, whose implementation
// class is only forward-declared here, so their storage stays out of the header. Copying,
// comparison and text output are declared by the shared record macros.
class MediaImpl;

// Row order fixes comparison, text and wire form, so moving or inserting a row changes the encoded
// bytes and the sort order; both ends must agree on it. Getting an absent OPTIONAL row, such as
// Thickness, throws std::bad_cast: test hasThickness first or call getOrDefaultThickness.
#define PELK_MEDIA_FIELDS(FIELD, OPTIONAL)                                                        \
    FIELD(Name, std::string, name)                                                                \
    FIELD(Type, std::string, type)                                                                \
    FIELD(Id, int, id)                                                                            \
    FIELD(IsTab, bool, is_tab)                                                                    \
    FIELD(IsInsert, bool, is_insert)                                                              \
    FIELD(Width, int, width)                                                                      \
    FIELD(Length, int, length)                                                                    \
    FIELD(Weight, int, weight)                                                                    \
    FIELD(ColorName, std::string, color_name)                                                     \
    FIELD(PunchCount, int, punch_count)                                                           \
    FIELD(CycleLength, int, cycle_length)                                                         \
    FIELD(RgbValue, int, rgb_value)                                                               \
    OPTIONAL(InsertType, InsertType, insert_type)                                                 \
    OPTIONAL(Thickness, int, thickness)                                                           \
    OPTIONAL(ThicknessAccuracy, int, thickness_accuracy)                                          \
    OPTIONAL(ProductSpecificParameters, ProductSpecificParameters, product_specific_parameters)   \
    FIELD(GenericParameters, Parameters, generic_parameters)                                      \
    FIELD(MediaParameters, Parameters, media_parameters)                                          \
    FIELD(AdjustmentParameters, Parameters, adjustment_parameters)                                \
    FIELD(HasDefaultAdjustments, bool, has_default_adjustments)                                   \
    FIELD(HasUndefinedParameters, bool, has_undefined_parameters)

class PELK_EXPORT Media {
    // Must come before the field table: the macro ends in a public section, which makes the
    // accessors public.
    PELK_DECLARE_RECORD_MEMBERS(Media)
    PELK_MEDIA_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(Media)

}  // namespace vusk::iface::pelk
