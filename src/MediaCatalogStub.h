// The server's side of its IMediaCatalog objects.
#pragma once

#include <pelk/IMediaCatalog.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class MediaCatalogStub final : public detail::StubBase<detail::MediaCatalogBinding> {
public:
    using StubBase::StubBase;

    // An empty optional means that the method number is not handled, which differs from a reply
    // that was made.
    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IMediaCatalog>& request);

private:
    // Builds the reply to method 0, which MediaCatalogProxy does not send.
    std::shared_ptr<ByteStream> handshake(detail::Request<IMediaCatalog>& request);
};

}  // namespace vusk::iface::pelk
