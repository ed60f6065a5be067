// The marshaller class of an exported type: its wire form written to and read from the runtime's
// streams.
#pragma once

#include <pelk/Export.h>
#include <pelk/Runtime.h>

#include <memory>

// Declares class Type##Marshaller with Decode, Encode and SizeOf; SizeOf is exactly the number of
// bytes that Encode writes.
#define PELK_DECLARE_MARSHALLER(Type)                                                                   \
    class PELK_EXPORT Type##Marshaller {                                                                \
    public:                                                                                             \
        static Type Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection); \
        static void Encode(std::shared_ptr<ByteStream> stream, const Type& value,                       \
                           std::shared_ptr<ConnectionHandler> connection);                              \
        static int SizeOf(const Type& value);                                                           \
    };
