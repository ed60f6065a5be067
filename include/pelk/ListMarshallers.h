// Wire coders of the sixteen lists.
#pragma once

#include <pelk/Export.h>
#include <pelk/Lists.h>
#include <pelk/Runtime.h>

#include <memory>

namespace vusk::iface::pelk {

#define PELK_DECLARE_LIST_MARSHALLER(List)                                                             \
    class PELK_EXPORT List##Marshaller {                                                               \
    public:                                                                                            \
        static List Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection); \
        static void Encode(std::shared_ptr<ByteStream> stream, const List& list,                       \
                           std::shared_ptr<ConnectionHandler> connection);                             \
        static int SizeOf(const List& list);                                                           \
    };
PELK_LISTS(PELK_DECLARE_LIST_MARSHALLER)
#undef PELK_DECLARE_LIST_MARSHALLER

}  // namespace vusk::iface::pelk
