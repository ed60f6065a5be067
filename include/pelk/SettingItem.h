// One setting of the settings service: a key and its value, both text.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <string>

namespace vusk::iface::pelk {

class SettingItemImpl;

#define PELK_SETTING_ITEM_FIELDS(FIELD, OPTIONAL) \
    FIELD(Key, std::string, key)                  \
    FIELD(Value, std::string, value)

class PELK_EXPORT SettingItem {
    PELK_DECLARE_RECORD_MEMBERS(SettingItem)
    PELK_SETTING_ITEM_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(SettingItem)

}  // namespace vusk::iface::pelk
