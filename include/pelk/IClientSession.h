// The server's notifications to a client registered with IMediaCatalog::registerClient. The client
// implements it.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>

namespace vusk::iface::pelk {

struct PELK_EXPORT IClientSession {
    virtual void catalogChanged() = 0;
    virtual void specialMediaChanged(SpecialMediaId specialMedia) = 0;
    virtual ~IClientSession();
};

}  // namespace vusk::iface::pelk
