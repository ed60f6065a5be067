// One problem met while reading the catalog or the special media: its kind, line and message.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class ReadResultImpl;

#define PELK_READ_RESULT_FIELDS(FIELD, OPTIONAL) \
    FIELD(Error, ReadError, error)               \
    FIELD(Line, int, line)                       \
    FIELD(Message, std::string, message)

class PELK_EXPORT ReadResult {
    PELK_DECLARE_RECORD_MEMBERS(ReadResult)
    PELK_READ_RESULT_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(ReadResult)

}  // namespace vusk::iface::pelk
