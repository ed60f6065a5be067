// Each method number of IClientSessionDetailed answered by the implementation.
#include "ClientSessionDetailedStub.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> ClientSessionDetailedStub::dispatch(int method, detail::Request<IClientSessionDetailed>& request) {
    switch (method) {
        case 41: return request.answer(&IClientSessionDetailed::catalogChanged);
        case 42: return request.answer(&IClientSessionDetailed::specialMediaChanged);
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
