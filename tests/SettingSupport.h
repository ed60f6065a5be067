// Setting records for the tests; exported headers only, so that the interface tests use it too.
#pragma once

#include <pelk/SettingItem.h>

#include <string>

namespace pelk_test {

inline vusk::iface::pelk::SettingItem settingItem(const std::string& key, const std::string& value) {
    vusk::iface::pelk::SettingItem item;
    item.setKey(key);
    item.setValue(value);
    return item;
}

}  // namespace pelk_test
