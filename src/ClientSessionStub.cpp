// Each method number of IClientSession answered by the implementation.
#include "ClientSessionStub.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> ClientSessionStub::dispatch(int method, detail::Request<IClientSession>& request) {
    switch (method) {
        case 37: return request.answer(&IClientSession::catalogChanged);
        case 38: return request.answer(&IClientSession::specialMediaChanged);
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
