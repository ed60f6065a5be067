// The client's side of its IEngineMediaListClient objects.
#pragma once

#include <pelk/IEngineMediaListClient.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class EngineMediaListClientStub final : public detail::StubBase<detail::EngineMediaListClientBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IEngineMediaListClient>& request);
};

}  // namespace vusk::iface::pelk
