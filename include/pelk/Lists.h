// The sixteen list types. Six are list classes of their own; the ten lists of records (and of
// setting-value lists) are names for the standard vector of their element.
//
// On the wire every list is a signed 32-bit count followed by its elements; its text is the
// elements in square brackets, separated by ", ".
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace vusk::iface::pelk {

class SettingKeys : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
};

class SettingValues : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
};

class EnumValues : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
};

class MediaIds : public std::vector<int> {
public:
    using std::vector<int>::vector;
};

class RegionList : public std::vector<Region> {
public:
    using std::vector<Region>::vector;
};

class SpecialMediaIds : public std::vector<SpecialMediaId> {
public:
    using std::vector<SpecialMediaId>::vector;
};

class SettingItem;
class Parameter;
class ParameterDetail;
class MediaFormat;
class Media;
class MovedMedia;
class ReadResult;
class HtProfileSet;
class MediapackCmSet;

using SettingItems = std::vector<SettingItem>;
using SettingValuesList = std::vector<SettingValues>;
using Parameters = std::vector<Parameter>;
using ParameterDetails = std::vector<ParameterDetail>;
using MediaFormatList = std::vector<MediaFormat>;
using MediaList = std::vector<Media>;
using MovedMediaList = std::vector<MovedMedia>;
using ReadResultList = std::vector<ReadResult>;
using HtProfileSetList = std::vector<HtProfileSet>;
using MediapackCmSetList = std::vector<MediapackCmSet>;

// The sixteen lists, each with its marshaller named List##Marshaller.
#define PELK_LISTS(X) \
    X(SettingKeys)           \
    X(SettingValues)         \
    X(EnumValues)            \
    X(RegionList)            \
    X(SpecialMediaIds)       \
    X(MediaIds)              \
    X(SettingItems)          \
    X(SettingValuesList)     \
    X(Parameters)            \
    X(ParameterDetails)      \
    X(MediaFormatList)       \
    X(MediaList)             \
    X(MovedMediaList)        \
    X(ReadResultList)        \
    X(HtProfileSetList)      \
    X(MediapackCmSetList)

#define PELK_DECLARE_LIST_OUTPUT(List) PELK_EXPORT std::ostream& operator<<(std::ostream& os, const List& list);
PELK_LISTS(PELK_DECLARE_LIST_OUTPUT)
#undef PELK_DECLARE_LIST_OUTPUT

}  // namespace vusk::iface::pelk
