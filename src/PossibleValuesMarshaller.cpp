// Wire coder of PossibleValues.
#include <pelk/PossibleValues.h>
#include <pelk/PossibleValuesMarshaller.h>

#include "core/Marshaller.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(PossibleValuesMarshaller, PossibleValues)

}  // namespace vusk::iface::pelk
