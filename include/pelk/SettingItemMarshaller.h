// Wire coder of SettingItem: the key, then the value, each as a string.
#pragma once

#include <pelk/SettingItem.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(SettingItem)

}  // namespace vusk::iface::pelk
