// Wire coder of ParameterDetail, and of the ParameterDetails list.
#include <pelk/ParameterDetailMarshaller.h>
#include <pelk/ListMarshallers.h>

#include "core/Marshaller.h"
#include "core/Text.h"

namespace vusk::iface::pelk {

PELK_DEFINE_MARSHALLER(ParameterDetailMarshaller, ParameterDetail)
PELK_DEFINE_LIST(ParameterDetails)

}  // namespace vusk::iface::pelk
