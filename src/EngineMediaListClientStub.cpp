// Each method number of IEngineMediaListClient answered by the implementation.
#include "EngineMediaListClientStub.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> EngineMediaListClientStub::dispatch(int method, detail::Request<IEngineMediaListClient>& request) {
    switch (method) {
        case 34: return request.answer(&IEngineMediaListClient::engineMediaListChanged);
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
