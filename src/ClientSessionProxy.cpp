// Each method of IClientSession as one remote call.
#include "ClientSessionProxy.h"

namespace vusk::iface::pelk {

void ClientSessionProxy::catalogChanged() { send(37); }

void ClientSessionProxy::specialMediaChanged(SpecialMediaId specialMedia) { send(38, specialMedia); }

}  // namespace vusk::iface::pelk
