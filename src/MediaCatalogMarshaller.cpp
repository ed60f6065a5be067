// Wire coder of IMediaCatalog references, with the factories of its proxies and stubs.
#include <pelk/MediaCatalogMarshaller.h>

#include "MediaCatalogProxy.h"
#include "MediaCatalogStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(MediaCatalog)
