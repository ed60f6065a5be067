// Wire coder of IServerSession references, with the factories of its proxies and stubs.
#include <pelk/ServerSessionMarshaller.h>

#include "ServerSessionProxy.h"
#include "ServerSessionStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(ServerSession)
