// The marshaller class of a record: its wire form written to and read from the runtime's streams.
#pragma once

#include <pelk/Export.h>
#include <pelk/Runtime.h>

#include <memory>

// Declares class Record##Marshaller with Decode, Encode and SizeOf; SizeOf is exactly the number
// of bytes that Encode writes.
#define PELK_DECLARE_RECORD_MARSHALLER(Record)                                                          \
    class PELK_EXPORT Record##Marshaller {                                                              \
    public:                                                                                             \
        static Record Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection); \
        static void Encode(std::shared_ptr<ByteStream> stream, const Record& record,                    \
                           std::shared_ptr<ConnectionHandler> connection);                              \
        static int SizeOf(const Record& record);                                                        \
    };
