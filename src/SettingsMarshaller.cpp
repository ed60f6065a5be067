// Wire coder of ISettings references, with the factories of its proxies and stubs.
#include <pelk/SettingsMarshaller.h>

#include "SettingsProxy.h"
#include "SettingsStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(Settings)
