// Told by the server when the engine media list changes. The client implements it and hands it
// over with IServerSession::registerEngineMediaListClient.
#pragma once

#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>

namespace vusk::iface::pelk {

struct PELK_EXPORT IEngineMediaListClient {
    virtual void engineMediaListChanged(const MediaList& mediaList) = 0;
    virtual ~IEngineMediaListClient();
};

}  // namespace vusk::iface::pelk
