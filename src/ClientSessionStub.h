// The client's side of its IClientSession objects.
#pragma once

#include <pelk/IClientSession.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class ClientSessionStub final : public detail::StubBase<detail::ClientSessionBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IClientSession>& request);
};

}  // namespace vusk::iface::pelk
