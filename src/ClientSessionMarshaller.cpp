// Wire coder of IClientSession references, with the factories of its proxies and stubs.
#include <pelk/ClientSessionMarshaller.h>

#include "ClientSessionProxy.h"
#include "ClientSessionStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(ClientSession)
