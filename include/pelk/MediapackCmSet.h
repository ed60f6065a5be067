// One set of a media pack: family name, version, pack segment, its ht profiles and the details of
// its parameters.
#pragma once

#include <pelk/Export.h>
#include <pelk/HtProfileSet.h>
#include <pelk/Lists.h>
#include <pelk/ParameterDetail.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class MediapackCmSetImpl;

#define PELK_MEDIAPACK_CM_SET_FIELDS(FIELD, OPTIONAL)            \
    FIELD(FamilyName, std::string, family_name)                  \
    FIELD(Version, std::string, version)                         \
    FIELD(PackSegment, std::string, pack_segment)                \
    FIELD(HtProfiles, HtProfileSetList, ht_profiles)             \
    FIELD(ParameterDetails, ParameterDetails, parameter_details)

class PELK_EXPORT MediapackCmSet {
    PELK_DECLARE_RECORD_MEMBERS(MediapackCmSet)
    PELK_MEDIAPACK_CM_SET_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(MediapackCmSet)

}  // namespace vusk::iface::pelk
