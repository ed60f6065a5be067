// The server's notifications, with the changes themselves, to a client registered with
// IMediaCatalog::registerClientDetailed. The client implements it.
#pragma once

#include <pelk/CatalogChanges.h>
#include <pelk/Enumerations.h>
#include <pelk/Export.h>

namespace vusk::iface::pelk {

struct PELK_EXPORT IClientSessionDetailed {
    // The flag is agreed between server and client; the library only carries it.
    virtual void catalogChanged(const CatalogChanges& changes, bool flag) = 0;
    virtual void specialMediaChanged(SpecialMediaId specialMedia) = 0;
    virtual ~IClientSessionDetailed();
};

}  // namespace vusk::iface::pelk
