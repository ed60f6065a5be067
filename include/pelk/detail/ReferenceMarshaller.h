// The marshaller of an interface reference, named after the interface without its leading I.
// A reference travels as the 4-byte number of its object on the connection.
#pragma once

#include <pelk/Export.h>
#include <pelk/Runtime.h>

#include <memory>

#define PELK_DECLARE_REFERENCE_MARSHALLER(Name)                                                        \
    class PELK_EXPORT Name##Marshaller {                                                               \
    public:                                                                                            \
        static void Encode(std::shared_ptr<ByteStream> stream, std::shared_ptr<I##Name> reference,     \
                           std::shared_ptr<ConnectionHandler> connection);                             \
        static std::shared_ptr<I##Name> Decode(std::shared_ptr<ByteStream> stream,                     \
                                               std::shared_ptr<ConnectionHandler> connection);         \
        static int SizeOf(std::shared_ptr<I##Name> reference);                                         \
    };
