// Wire coder of SettingItem, and of the SettingItems list.
#include <pelk/ListMarshallers.h>
#include <pelk/SettingItem.h>
#include <pelk/SettingItemMarshaller.h>
#include <pelk/ToString.h>

#include "core/Marshaller.h"
#include "core/Text.h"

#include <ostream>

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(SettingItemMarshaller, SettingItem)
PELK_DEFINE_LIST(SettingItems)

}  // namespace vusk::iface::pelk
