// Wire coder of Parameter, and of the Parameters list.
#include <pelk/ParameterMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(ParameterMarshaller, Parameter)
PELK_DEFINE_LIST(Parameters)

}  // namespace vusk::iface::pelk
