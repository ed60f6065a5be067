// The client's side of its IClientSessionDetailed objects.
#pragma once

#include <pelk/IClientSessionDetailed.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class ClientSessionDetailedStub final : public detail::StubBase<detail::ClientSessionDetailedBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IClientSessionDetailed>& request);
};

}  // namespace vusk::iface::pelk
