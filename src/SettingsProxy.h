// The client's side of the server's ISettings.
#pragma once

#include <pelk/ISettings.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class SettingsProxy final : public detail::ProxyBase<detail::SettingsBinding> {
public:
    using ProxyBase::ProxyBase;

    SettingItems getSetting(const SettingKeys& keys) override;
    void setSetting(const SettingItems& items) override;
    PossibleValues getPossibleValues(const std::string& text) override;
};

}  // namespace vusk::iface::pelk
