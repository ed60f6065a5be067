// Wire coder of PossibleValues: the sub-key list, then the list of value lists.
#pragma once

#include <pelk/PossibleValues.h>
#include <pelk/detail/Marshaller.h>

namespace vusk::iface::pelk {

PELK_DECLARE_MARSHALLER(PossibleValues)

}  // namespace vusk::iface::pelk
