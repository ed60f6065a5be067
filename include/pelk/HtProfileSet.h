// An ht, a profile and a path, as one set of a media pack lists them.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class HtProfileSetImpl;

#define PELK_HT_PROFILE_SET_FIELDS(FIELD, OPTIONAL) \
    FIELD(Ht, std::string, ht)                      \
    FIELD(Profile, std::string, profile)            \
    FIELD(Path, std::string, path)

class PELK_EXPORT HtProfileSet {
    PELK_DECLARE_RECORD_MEMBERS(HtProfileSet)
    PELK_HT_PROFILE_SET_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(HtProfileSet)

}  // namespace vusk::iface::pelk
