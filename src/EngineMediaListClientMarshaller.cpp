// Wire coder of IEngineMediaListClient references, with the factories of its proxies and stubs.
#include <pelk/EngineMediaListClientMarshaller.h>

#include "EngineMediaListClientProxy.h"
#include "EngineMediaListClientStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(EngineMediaListClient)
