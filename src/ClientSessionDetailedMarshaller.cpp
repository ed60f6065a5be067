// Wire coder of IClientSessionDetailed references, with the factories of its proxies and stubs.
#include <pelk/ClientSessionDetailedMarshaller.h>

#include "ClientSessionDetailedProxy.h"
#include "ClientSessionDetailedStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(ClientSessionDetailed)
