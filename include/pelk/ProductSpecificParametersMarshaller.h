// Wire coder of ProductSpecificParameters: for each field in order a presence byte (1 or 0; any
// byte but 0 reads as present), then the value when present. No header, no count.
#pragma once

#include <pelk/Export.h>
#include <pelk/ProductSpecificParameters.h>
#include <pelk/Runtime.h>

#include <memory>

namespace vusk::iface::pelk {

class PELK_EXPORT ProductSpecificParametersMarshaller {
public:
    static ProductSpecificParameters Decode(std::shared_ptr<ByteStream> stream,
                                            std::shared_ptr<ConnectionHandler> connection);
    static void Encode(std::shared_ptr<ByteStream> stream, const ProductSpecificParameters& value,
                       std::shared_ptr<ConnectionHandler> connection);
    static int SizeOf(const ProductSpecificParameters& value);
};

}  // namespace vusk::iface::pelk
