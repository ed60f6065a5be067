// Wire coder of PossibleValues: the sub-key list, then the list of value lists.
#pragma once

#include <pelk/Export.h>
#include <pelk/PossibleValues.h>
#include <pelk/Runtime.h>

#include <memory>

namespace vusk::iface::pelk {

class PELK_EXPORT PossibleValuesMarshaller {
public:
    static PossibleValues Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection);
    static void Encode(std::shared_ptr<ByteStream> stream, const PossibleValues& value,
                       std::shared_ptr<ConnectionHandler> connection);
    static int SizeOf(const PossibleValues& value);
};

}  // namespace vusk::iface::pelk
