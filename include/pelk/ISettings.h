// The settings service of the media catalog server. The server implements it; a client reaches
// it through IMediaCatalog::getSettingsServer.
#pragma once

#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/PossibleValues.h>
#include <pelk/SettingItem.h>

#include <string>

namespace vusk::iface::pelk {

struct PELK_EXPORT ISettings {
    // The settings stored under the keys.
    virtual SettingItems getSetting(const SettingKeys& keys) = 0;
    virtual void setSetting(const SettingItems& items) = 0;
    // The sub-keys and value lists offered for the text.
    virtual PossibleValues getPossibleValues(const std::string& text) = 0;
    virtual ~ISettings();
};

}  // namespace vusk::iface::pelk
