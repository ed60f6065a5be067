/*
 * Defines the static-style Decode, Encode and SizeOf functions of the marshaller of each
 * enumeration that Enumerations.def lists through PELK_ENUM_BEGIN. All three hand over to
 * detail::Codec of the enumeration, so the wire form is decided there and not here.
 */
#include <pelk/EnumerationMarshallers.h>

#include "core/Wire.h"

namespace vusk::iface::pelk {

// Must be defined before Enumerations.def is included, because that include expands it. SizeOf
// narrows the codec's size to int.
#define PELK_ENUM_BEGIN(Name)                                                                       \
    Name Name##Marshaller::Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection) { \
        return detail::Codec<Name>::decode(detail::streamOf(stream), connection);                  \
    }                                                                                               \
    void Name##Marshaller::Encode(std::shared_ptr<ByteStream> stream, Name value,                   \
                                  std::shared_ptr<ConnectionHandler> connection) {                  \
        detail::Codec<Name>::encode(detail::streamOf(stream), value, connection);                  \
    }                                                                                               \
    int Name##Marshaller::SizeOf(Name value) { return static_cast<int>(detail::Codec<Name>::size(value)); }
#include <pelk/Enumerations.def>

}  // namespace vusk::iface::pelk
