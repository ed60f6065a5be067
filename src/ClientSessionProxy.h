// The server's side of a client's IClientSession objects.
#pragma once

#include <pelk/IClientSession.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class ClientSessionProxy final : public detail::ProxyBase<detail::ClientSessionBinding> {
public:
    using ProxyBase::ProxyBase;

    void catalogChanged() override;
    void specialMediaChanged(SpecialMediaId specialMedia) override;
};

}  // namespace vusk::iface::pelk
