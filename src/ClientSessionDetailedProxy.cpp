// Each method of IClientSessionDetailed as one remote call.
#include "ClientSessionDetailedProxy.h"

namespace vusk::iface::pelk {

void ClientSessionDetailedProxy::catalogChanged(const CatalogChanges& changes, bool flag) {
    send(41, changes, flag);
}

void ClientSessionDetailedProxy::specialMediaChanged(SpecialMediaId specialMedia) { send(42, specialMedia); }

}  // namespace vusk::iface::pelk
