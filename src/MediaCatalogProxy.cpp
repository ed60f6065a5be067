// Each method of IMediaCatalog as one remote call.
#include "MediaCatalogProxy.h"

namespace vusk::iface::pelk {

// Number 3 has to stay equal to the case for getSettingsServer in MediaCatalogStub::dispatch.
std::shared_ptr<ISettings> MediaCatalogProxy::getSettingsServer(const std::string& name) {
    return call<std::shared_ptr<ISettings>>(3, PELK_LOST_CONNECTION(MediaCatalog, getSettingsServer), name);
}

// The arguments go out in the order of the interface method, name before client, and the result is
// a session reference.
std::shared_ptr<IServerSession> MediaCatalogProxy::registerClient(const std::string& name, std::shared_ptr<IClientSession> client) {
    return call<std::shared_ptr<IServerSession>>(4, PELK_LOST_CONNECTION(MediaCatalog, registerClient), name, client);
}

// Has its own number, 5, since the client reference is of another interface type than in call 4.
std::shared_ptr<IServerSession> MediaCatalogProxy::registerClientDetailed(const std::string& name, std::shared_ptr<IClientSessionDetailed> client) {
    return call<std::shared_ptr<IServerSession>>(5, PELK_LOST_CONNECTION(MediaCatalog, registerClientDetailed), name, client);
}

}  // namespace vusk::iface::pelk
