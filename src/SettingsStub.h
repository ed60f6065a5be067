// The server's side of its ISettings objects.
#pragma once

#include <pelk/ISettings.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class SettingsStub final : public detail::StubBase<detail::SettingsBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<ISettings>& request);
};

}  // namespace vusk::iface::pelk
