// Each method of ISettings as one remote call.
#include "SettingsProxy.h"

namespace vusk::iface::pelk {

SettingItems SettingsProxy::getSetting(const SettingKeys& keys) {
    return call<SettingItems>(57, PELK_LOST_CONNECTION(Settings, getSetting), keys);
}

void SettingsProxy::setSetting(const SettingItems& items) { send(58, items); }

PossibleValues SettingsProxy::getPossibleValues(const std::string& text) {
    return call<PossibleValues>(59, PELK_LOST_CONNECTION(Settings, getPossibleValues), text);
}

}  // namespace vusk::iface::pelk
