#include <pelk/SettingsMarshaller.h>

#include "SettingsProxy.h"
#include "SettingsStub.h"
#include "core/Reference.h"

PELK_DEFINE_REFERENCE(Settings)
