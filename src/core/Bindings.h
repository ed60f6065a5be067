// The seven remote interfaces as the frame sees them: one numbering of methods over all of them,
// which side implements each, and the coders of their references.
//
// Number 0 is the connect handshake. Then, interface by interface, a release number, an
// add-reference number (never sent) and one number per method in declaration order.
#pragma once

#include "core/Log.h"
#include "core/Wire.h"

#include <memory>

// Name (without the leading I), release number, implemented by the server.
#define PELK_INTERFACES(X)               \
    X(MediaCatalog, 1, true)             \
    X(ServerSession, 6, true)            \
    X(EngineMediaListClient, 32, false)  \
    X(ClientSession, 35, false)          \
    X(ClientSessionDetailed, 39, false)  \
    X(MediaIterator, 43, true)           \
    X(Settings, 55, true)

namespace vusk::iface::pelk {

#define PELK_FORWARD_INTERFACE(Name, release, server) \
    struct I##Name;                                    \
    class Name##Proxy;                                 \
    class Name##Stub;
PELK_INTERFACES(PELK_FORWARD_INTERFACE)
#undef PELK_FORWARD_INTERFACE

namespace detail {

// What the proxy and stub templates of core/Frame.h and the reference coders of core/Reference.h
// need to know of one interface.
#define PELK_DESCRIBE_BINDING(Name, release, server)                                               \
    struct Name##Binding {                                                                           \
        using Interface = I##Name;                                                                   \
        using Proxy = Name##Proxy;                                                                   \
        using Stub = Name##Stub;                                                                     \
        static constexpr const char* name = #Name;                                                   \
        static constexpr int releaseNumber = release;                                                \
        static constexpr int addReferenceNumber = release + 1;                                       \
        static constexpr bool implementedByServer = server;                                          \
        static constexpr const char* receiveFunction = PELK_QUALIFIED(#Name "Stub::Receive");        \
        static constexpr const char* decreaseFunction =                                              \
            PELK_QUALIFIED(#Name "Stub::DecreaseReferenceCount");                                    \
    };
PELK_INTERFACES(PELK_DESCRIBE_BINDING)
#undef PELK_DESCRIBE_BINDING

// A reference travels as a 4-byte object number; each interface's coder is defined with its
// marshaller (PELK_DEFINE_REFERENCE in core/Reference.h).
#define PELK_DECLARE_REFERENCE_CODEC(Name, release, server)                                        \
    template <>                                                                                      \
    struct Codec<std::shared_ptr<I##Name>> {                                                         \
        static std::size_t size(const std::shared_ptr<I##Name>&) { return 4; }                      \
        static void encode(ByteStream& s, const std::shared_ptr<I##Name>& reference, const Connection& c); \
        static std::shared_ptr<I##Name> decode(ByteStream& s, const Connection& c);                  \
    };
PELK_INTERFACES(PELK_DECLARE_REFERENCE_CODEC)
#undef PELK_DECLARE_REFERENCE_CODEC

}  // namespace detail
}  // namespace vusk::iface::pelk
