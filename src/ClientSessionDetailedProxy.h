// The server's side of a client's IClientSessionDetailed objects.
#pragma once

#include <pelk/IClientSessionDetailed.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class ClientSessionDetailedProxy final : public detail::ProxyBase<detail::ClientSessionDetailedBinding> {
public:
    using ProxyBase::ProxyBase;

    void catalogChanged(const CatalogChanges& changes, bool flag) override;
    void specialMediaChanged(SpecialMediaId specialMedia) override;
};

}  // namespace vusk::iface::pelk
