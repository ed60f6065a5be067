// The types whose decoders the fuzz target feeds. The first byte of an input chooses one by its
// position in this table (the enumerations first, in their table's order): new types go at the end.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/CatalogChanges.h>
#include <pelk/HtProfileSet.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/MediaFormat.h>
#include <pelk/MediaQuery.h>
#include <pelk/MediapackCmSet.h>
#include <pelk/MovedMedia.h>
#include <pelk/Parameter.h>
#include <pelk/ParameterDetail.h>
#include <pelk/PossibleValues.h>
#include <pelk/ProductSpecificParameters.h>
#include <pelk/Range.h>
#include <pelk/ReadResult.h>
#include <pelk/SettingItem.h>

// X(Type) for every decodable type after the enumerations.
#define PELK_FUZZ_TYPES(X)  \
    X(SettingKeys)          \
    X(SettingValues)        \
    X(EnumValues)           \
    X(RegionList)           \
    X(SpecialMediaIds)      \
    X(MediaIds)             \
    X(SettingValuesList)    \
    X(Parameter)            \
    X(Range)                \
    X(ParameterDetail)      \
    X(MediaFormat)          \
    X(MediaQuery)           \
    X(MovedMedia)           \
    X(ReadResult)           \
    X(HtProfileSet)         \
    X(MediapackCmSet)       \
    X(Parameters)           \
    X(ParameterDetails)     \
    X(MediaFormatList)      \
    X(MovedMediaList)       \
    X(ReadResultList)       \
    X(HtProfileSetList)     \
    X(MediapackCmSetList)   \
    X(ProductSpecificParameters) \
    X(SettingItem)          \
    X(PossibleValues)       \
    X(SettingItems)         \
    X(Media)                \
    X(MediaList)            \
    X(CatalogChanges)

// Calls visit.template operator()<T>() for every type, in table order.
template <class Visit>
void forEachFuzzType(Visit&& visit) {
    using namespace vusk::iface::pelk;
#define PELK_ENUM_BEGIN(Name) visit.template operator()<Name>();
#include <pelk/Enumerations.def>
#define PELK_FUZZ_VISIT(T) visit.template operator()<T>();
    PELK_FUZZ_TYPES(PELK_FUZZ_VISIT)
#undef PELK_FUZZ_VISIT
}
