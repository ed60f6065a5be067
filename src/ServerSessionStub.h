// The server's side of its IServerSession objects.
#pragma once

#include <pelk/IServerSession.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class ServerSessionStub final : public detail::StubBase<detail::ServerSessionBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IServerSession>& request);
};

}  // namespace vusk::iface::pelk
