// Wire coders of the enumerations: the value as a signed 32-bit integer, 4 bytes, no range check.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/Runtime.h>

#include <memory>

namespace vusk::iface::pelk {

#define PELK_ENUM_BEGIN(Name)                                                                        \
    class PELK_EXPORT Name##Marshaller {                                                             \
    public:                                                                                          \
        static Name Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection); \
        static void Encode(std::shared_ptr<ByteStream> stream, Name value,                           \
                           std::shared_ptr<ConnectionHandler> connection);                           \
        static int SizeOf(Name value);                                                               \
    };
#include <pelk/Enumerations.def>

}  // namespace vusk::iface::pelk
