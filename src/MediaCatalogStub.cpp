// Each method number of IMediaCatalog answered by the implementation, and the connect handshake.
#include "MediaCatalogStub.h"

#include "core/Bindings.h"
#include "pelkConnector.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> MediaCatalogStub::dispatch(int method,
                                                                      detail::Request<IMediaCatalog>& request) {
    switch (method) {
        // Method 0 is not a method of IMediaCatalog, so it goes to handshake instead of
        // request.answer.
        case 0: return handshake(request);
        case 3: return request.answer(&IMediaCatalog::getSettingsServer);
        case 4: return request.answer(&IMediaCatalog::registerClient);
        case 5: return request.answer(&IMediaCatalog::registerClientDetailed);
        // An empty optional tells the caller that the number is unknown here, for example 1 or 2.
        default: return std::nullopt;
    }
}

// The reference to the implementation, then the server's interface version.
std::shared_ptr<ByteStream> MediaCatalogStub::handshake(detail::Request<IMediaCatalog>& request) {
    using Reference = detail::Codec<std::shared_ptr<IMediaCatalog>>;
    const std::shared_ptr<IMediaCatalog> root = GetImplementation();
    const detail::Connection& via = request.connection();
    // The size is summed before allocation and must cover exactly what is written below: the
    // reference, then the version string. A change to one has to be made to the other.
    const std::size_t size = detail::addSize(Reference::size(root), detail::stringSize(SERVER_VERSION));
    std::shared_ptr<ByteStream> reply = via->Allocate(detail::wireSize(size));
    // No argument is read from the request, so it is freed before the reply is filled; via is
    // still used after this.
    request.free();
    ByteStream& s = detail::streamOf(reply);
    Reference::encode(s, root, via);
    detail::writeString(s, SERVER_VERSION);
    return reply;
}

}  // namespace vusk::iface::pelk
