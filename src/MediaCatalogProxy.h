// The client's side of the server's IMediaCatalog objects.
#pragma once

#include <pelk/IMediaCatalog.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

// Turns each interface method into a numbered call, 3 to 5, that returns an object reference; the
// constructors are those of ProxyBase.
class MediaCatalogProxy final : public detail::ProxyBase<detail::MediaCatalogBinding> {
public:
    using ProxyBase::ProxyBase;

    std::shared_ptr<ISettings> getSettingsServer(const std::string& name) override;
    // Calls on the client travel the other way, through ClientSessionProxy.
    std::shared_ptr<IServerSession> registerClient(const std::string& name, std::shared_ptr<IClientSession> client) override;
    std::shared_ptr<IServerSession> registerClientDetailed(const std::string& name, std::shared_ptr<IClientSessionDetailed> client) override;
};

}  // namespace vusk::iface::pelk
