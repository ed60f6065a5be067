// One parameter as a medium holds it: its key, its value as text when it has one, and whether
// it is defined.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class ParameterImpl;

#define PELK_PARAMETER_FIELDS(FIELD, OPTIONAL) \
    FIELD(Key, std::string, key)               \
    OPTIONAL(Value, std::string, value)        \
    FIELD(IsDefined, bool, is_defined)

class PELK_EXPORT Parameter {
    PELK_DECLARE_RECORD_MEMBERS(Parameter)
    PELK_PARAMETER_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(Parameter)

}  // namespace vusk::iface::pelk
