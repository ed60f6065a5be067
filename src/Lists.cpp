// The list classes of plain values and the list of setting-value lists.
#include <pelk/ListMarshallers.h>
#include <pelk/Lists.h>
#include <pelk/ToString.h>

#include "core/Marshaller.h"
#include "core/Text.h"

#include <ostream>

namespace vusk::iface::pelk {

PELK_DEFINE_LIST(SettingKeys)
PELK_DEFINE_LIST(SettingValues)
PELK_DEFINE_LIST(EnumValues)
PELK_DEFINE_LIST(RegionList)
PELK_DEFINE_LIST(SpecialMediaIds)
PELK_DEFINE_LIST(MediaIds)
PELK_DEFINE_LIST(SettingValuesList)

}  // namespace vusk::iface::pelk
