// The description of one parameter: key, group, type, the optional range, unit and enumeration
// names, four flags, scope and default value. Nothing here checks a parameter against it.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/Range.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class ParameterDetailImpl;

#define PELK_PARAMETER_DETAIL_FIELDS(FIELD, OPTIONAL)   \
    FIELD(Key, std::string, key)                        \
    FIELD(Group, std::string, group)                    \
    FIELD(ParameterType, ParameterType, parameter_type) \
    OPTIONAL(Range, Range, range)                       \
    OPTIONAL(Unit, Unit, unit)                          \
    OPTIONAL(EnumValues, EnumValues, enum_values)       \
    FIELD(Visible, bool, visible)                       \
    FIELD(Editable, bool, editable)                     \
    FIELD(Licensed, bool, licensed)                     \
    FIELD(Critical, bool, critical)                     \
    FIELD(Scope, ScopeType, scope)                      \
    FIELD(Defaultvalue, std::string, defaultvalue)

class PELK_EXPORT ParameterDetail {
    PELK_DECLARE_RECORD_MEMBERS(ParameterDetail)
    PELK_PARAMETER_DETAIL_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(ParameterDetail)

}  // namespace vusk::iface::pelk
