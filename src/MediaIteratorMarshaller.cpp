// Wire coder of IMediaIterator references, with the factories of its proxies and stubs.
#include <pelk/MediaIteratorMarshaller.h>

#include "MediaIteratorProxy.h"
#include "MediaIteratorStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(MediaIterator)
