// The server's side of a client's IEngineMediaListClient objects.
#pragma once

#include <pelk/IEngineMediaListClient.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class EngineMediaListClientProxy final : public detail::ProxyBase<detail::EngineMediaListClientBinding> {
public:
    using ProxyBase::ProxyBase;

    void engineMediaListChanged(const MediaList& mediaList) override;
};

}  // namespace vusk::iface::pelk
