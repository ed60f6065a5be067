// Interface references on the wire: the 4-byte number of the object that a reference stands for.
//
// The connection's server flag tells the sides apart. On the side that implements the interface
// a reference is the implementation object, known to the connection through a stub; on the other
// side it is a proxy. -1 names no object: an empty reference, or one that cannot travel, encodes
// as -1, and a number that yields no object decodes to an empty reference.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>

#include "core/Bindings.h"
#include "core/Frame.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/Wire.h"

#include <quorv/ConnectionHandler.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>

#include <memory>

namespace vusk::iface::pelk::detail {

constexpr int kNoObject = -1;

// Makes the proxy for a number that the connection does not know yet.
template <class Binding>
struct ProxyFactory {
    int objectId;
    Connection connection;

    std::shared_ptr<quorv::IProxy> operator()() const {
        return std::make_shared<typename Binding::Proxy>(objectId, connection);
    }
};

// Makes the stub for an object that the connection does not know yet, under the number it chose.
template <class Binding>
struct StubCreator {
    std::shared_ptr<typename Binding::Interface> implementation;
    Connection connection;

    std::shared_ptr<quorv::IStub> operator()(int id) const {
        if (!implementation) return nullptr;  // no stub over no object
        return std::make_shared<typename Binding::Stub>(implementation, id, connection);
    }
};

template <class Binding>
struct References {
    using Interface = typename Binding::Interface;
    using Reference = std::shared_ptr<Interface>;

    // `failed` writes the record of a reference that is not empty but cannot travel.
    template <class Failed>
    static void encode(ByteStream& s, const Reference& reference, const Connection& c, Failed failed) {
        const int id = implementingSide(c) ? stubNumber(reference, c) : proxyNumber(reference, c);
        if (id == kNoObject && reference) failed();
        writeInt(s, id);
    }

    // `failed` writes the record of a number that yields no object of this interface.
    template <class Failed>
    static Reference decode(ByteStream& s, const Connection& c, Failed failed) {
        const int id = readInt(s);
        Reference reference = implementingSide(c) ? implementationOf(c->GetStub(id)) : proxyFor(id, c);
        if (!reference) failed();
        return reference;
    }

private:
    static bool implementingSide(const Connection& c) {
        return connectionOf(c).IsServer() == Binding::implementedByServer;
    }

    static int stubNumber(const Reference& reference, const Connection& c) {
        if (!reference) return kNoObject;
        const std::shared_ptr<quorv::IStub> stub = c->GetOrCreateStub(
            static_cast<void*>(reference.get()), Binding::name, StubCreator<Binding>{reference, c});
        return stub ? stub->GetId() : kNoObject;
    }

    // Only a proxy of this interface on this very connection names an object there.
    static int proxyNumber(const Reference& reference, const Connection& c) {
        const auto proxy = std::dynamic_pointer_cast<typename Binding::Proxy>(reference);
        return proxy && proxy->GetConnectionHandler() == c ? proxy->GetId() : kNoObject;
    }

    static Reference implementationOf(const std::shared_ptr<quorv::IStub>& stub) {
        const auto own = std::dynamic_pointer_cast<typename Binding::Stub>(stub);
        return own ? own->GetImplementation() : nullptr;
    }

    // A negative number names no object: no proxy is asked for.
    static Reference proxyFor(int id, const Connection& c) {
        if (id < 0) return nullptr;
        return std::dynamic_pointer_cast<Interface>(c->GetOrCreateProxy(id, ProxyFactory<Binding>{id, c}));
    }
};

}  // namespace vusk::iface::pelk::detail

// The reference codec of one interface, its exported marshaller and the ToString of its
// references (the pointer value). Expanded at global scope in the marshaller's source, beside
// the interface's proxy and stub classes.
#define PELK_DEFINE_REFERENCE(Name)                                                                    \
    namespace vusk::iface::pelk {                                                                      \
    namespace detail {                                                                                 \
    void Codec<std::shared_ptr<I##Name>>::encode(ByteStream& s, const std::shared_ptr<I##Name>& reference, \
                                                 const Connection& c) {                                \
        References<Name##Binding>::encode(s, reference, c, [] {                                        \
            PELK_FATAL(PELK_QUALIFIED(#Name "Marshaller::Encode"), "Failed to encode " #Name);         \
        });                                                                                            \
    }                                                                                                  \
    std::shared_ptr<I##Name> Codec<std::shared_ptr<I##Name>>::decode(ByteStream& s, const Connection& c) { \
        return References<Name##Binding>::decode(s, c, [] {                                            \
            PELK_FATAL(PELK_QUALIFIED(#Name "Marshaller::Decode"), "Failed to decode " #Name);         \
        });                                                                                            \
    }                                                                                                  \
    }                                                                                                  \
    void Name##Marshaller::Encode(std::shared_ptr<ByteStream> stream, std::shared_ptr<I##Name> reference, \
                                  std::shared_ptr<ConnectionHandler> connection) {                     \
        detail::Codec<std::shared_ptr<I##Name>>::encode(detail::streamOf(stream), reference, connection); \
    }                                                                                                  \
    std::shared_ptr<I##Name> Name##Marshaller::Decode(std::shared_ptr<ByteStream> stream,              \
                                                      std::shared_ptr<ConnectionHandler> connection) { \
        return detail::Codec<std::shared_ptr<I##Name>>::decode(detail::streamOf(stream), connection);  \
    }                                                                                                  \
    int Name##Marshaller::SizeOf(std::shared_ptr<I##Name>) { return 4; }                               \
    template PELK_EXPORT std::string ToString<std::shared_ptr<I##Name>>(const std::shared_ptr<I##Name>&); \
    }
