// What the settings service offers for a text: a list of sub-keys and a list of value lists.
#pragma once

#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

namespace vusk::iface::pelk {

class PossibleValuesImpl;

#define PELK_POSSIBLE_VALUES_FIELDS(FIELD, OPTIONAL) \
    FIELD(SubKeys, SettingKeys, sub_keys)            \
    FIELD(Values, SettingValuesList, values)

class PELK_EXPORT PossibleValues {
    PELK_DECLARE_RECORD_MEMBERS(PossibleValues)
    PELK_POSSIBLE_VALUES_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(PossibleValues)

}  // namespace vusk::iface::pelk
