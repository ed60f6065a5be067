// The server's side of its IMediaIterator objects.
#pragma once

#include <pelk/IMediaIterator.h>

#include "core/Frame.h"

#include <memory>
#include <optional>

namespace vusk::iface::pelk {

class MediaIteratorStub final : public detail::StubBase<detail::MediaIteratorBinding> {
public:
    using StubBase::StubBase;

    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IMediaIterator>& request);
};

}  // namespace vusk::iface::pelk
