// The remote-call frame that every interface shares: the proxy that turns a call into a request and
// waits for the reply, and the stub that turns a request into a call on the implementation.
//
// Request: object number (4 bytes), module number (1), method number (4), then the arguments in
// declaration order. Reply: the result, then the out-parameters; 0 bytes for a method without
// either. Release request: the header with the interface's release number and the proxy's count.
//
// Both templates take a binding description (core/Bindings.h). A proxy class derives from
// ProxyBase and writes each method as one call; a stub class derives from StubBase and answers
// each of its method numbers with one Request::answer. What a call returns when its reply never
// came is the proxies' table in core/LostResults.h.
#pragma once

#include "core/Bindings.h"
#include "core/Log.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>

#include <climits>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vusk::iface::pelk::detail {

namespace quorv = vusk::dravel::quorv;

constexpr std::size_t kHeaderSize = 9;
constexpr int kReleaseSize = 13;
// The module key whose number every request carries.
inline constexpr const char* kModuleKey = "pelk";

inline ConnectionHandler& connectionOf(const Connection& connection) {
    if (!connection) throw std::invalid_argument("pelk: no connection");
    return *connection;
}

// Runs `work`, then gives `stream` back to the connection, also when `work` throws.
template <class Work>
auto freeAfter(ConnectionHandler& connection, const std::shared_ptr<ByteStream>& stream, Work&& work)
    -> decltype(work()) {
    using Result = decltype(work());
    if constexpr (std::is_void_v<Result>) {
        try {
            work();
        } catch (...) {
            connection.Free(stream);
            throw;
        }
        connection.Free(stream);
    } else {
        std::optional<Result> result;
        try {
            result.emplace(work());
        } catch (...) {
            connection.Free(stream);
            throw;
        }
        connection.Free(stream);
        return std::move(*result);
    }
}

// An out-parameter of a proxy call: it adds nothing to the request, and after the result it is
// decoded from the reply and move-assigned to the caller's variable.
template <class T>
struct Out {
    T& value;
};
template <class T>
Out<T> out(T& value) {
    return {value};
}

template <class T>
struct IsOut : std::false_type {};
template <class T>
struct IsOut<Out<T>> : std::true_type {};

template <class T>
std::size_t argumentSize(const T& argument) {
    if constexpr (IsOut<T>::value) {
        return 0;
    } else {
        return Codec<T>::size(argument);
    }
}

template <class T>
void encodeArgument(ByteStream& s, const T& argument, const Connection& c) {
    if constexpr (!IsOut<T>::value) Codec<T>::encode(s, argument, c);
}

template <class T>
void decodeOut(ByteStream& s, const T& argument, const Connection& c) {
    if constexpr (IsOut<T>::value) {
        using Value = std::remove_reference_t<decltype(argument.value)>;
        argument.value = Codec<Value>::decode(s, c);
    }
}

// What a method with a result returns after the lost-connection record: never a value that reads
// as success. Each result type has its entry in core/LostResults.h; a type without one does not
// build.
template <class Result>
struct LostResult;

inline void writeHeader(ByteStream& s, int objectId, unsigned char moduleId, int method) {
    writeInt(s, objectId);
    writeByte(s, moduleId);
    writeInt(s, method);
}

// The calling side of one remote object.
template <class Binding>
class ProxyBase : public Binding::Interface,
                  public quorv::IProxy,
                  public std::enable_shared_from_this<ProxyBase<Binding>> {
public:
    ProxyBase(int id, std::shared_ptr<ConnectionHandler> handler)
        : objectId(id), connection(std::move(handler)), moduleId(connectionOf(connection).GetModuleId(kModuleKey)) {}

    // Sends the release request; whatever it throws stays here.
    ~ProxyBase() override {
        try {
            ProxyBase::Release();
        } catch (...) {
        }
    }

    std::shared_ptr<ConnectionHandler> GetConnectionHandler() override { return connection; }

    void IncreaseReferenceCount() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++referenceCount;
    }

    // Passes the count to the remote stub and leaves the connection's table. Runs once: a proxy
    // that the runtime released already sends nothing more when it is destroyed.
    void Release() override {
        if (released) return;
        released = true;
        try {
            sendRelease();
        } catch (...) {
            connection->RemoveProxy(objectId);
            throw;
        }
        connection->RemoveProxy(objectId);
    }

    int GetId() const { return objectId; }

protected:
    // A method with a result or out-parameters. `lost` writes the record for a reply that never
    // came; then nothing is decoded and the result is the type's LostResult.
    template <class Result, class Lost, class... Args>
    Result call(int method, Lost lost, const Args&... args) {
        static_assert(!std::is_void_v<Result> || (IsOut<Args>::value || ...),
                      "a method without result or out-parameters is sent with send()");
        const auto self = holdForCall();
        std::shared_ptr<ByteStream> reply = exchange(method, args...);
        if (!reply) {
            lost();
            connection->Free(reply);
            if constexpr (!std::is_void_v<Result>) return LostResult<Result>::value();
            else return;
        }
        return freeAfter(*connection, reply, [&]() -> Result {
            if constexpr (std::is_void_v<Result>) {
                (decodeOut(*reply, args, connection), ...);
            } else {
                Result result = Codec<Result>::decode(*reply, connection);
                (decodeOut(*reply, args, connection), ...);
                return result;
            }
        });
    }

    // A method without result or out-parameters: whatever comes back is freed unread.
    template <class... Args>
    void send(int method, const Args&... args) {
        static_assert(!(IsOut<Args>::value || ...), "a method with out-parameters is sent with call()");
        const auto self = holdForCall();
        connection->Free(exchange(method, args...));
    }

private:
    // The proxy for the length of one call, the mirror of a stub in its Receive: a callback into
    // this process may drop the caller's last reference while the call waits for its reply. Empty
    // for a proxy that no shared pointer owns.
    std::shared_ptr<ProxyBase> holdForCall() { return this->weak_from_this().lock(); }

    // One request of exactly its size, sent with wait; the reply, or empty when the connection
    // was lost.
    template <class... Args>
    std::shared_ptr<ByteStream> exchange(int method, const Args&... args) {
        std::size_t size = kHeaderSize;
        ((size = addSize(size, argumentSize(args))), ...);
        std::shared_ptr<ByteStream> request = connection->Allocate(wireSize(size));
        ByteStream& s = streamOf(request);
        writeHeader(s, objectId, moduleId, method);
        (encodeArgument(s, args, connection), ...);
        return connection->Send(std::move(request), true);
    }

    void sendRelease() {
        std::shared_ptr<ByteStream> request = connection->Allocate(kReleaseSize);
        ByteStream& s = streamOf(request);
        writeHeader(s, objectId, moduleId, Binding::releaseNumber);
        writeInt(s, referenceCount);
        connection->Free(connection->Send(std::move(request), true));
    }

    int objectId;
    std::shared_ptr<ConnectionHandler> connection;
    unsigned char moduleId;
    int referenceCount = 1;
    std::mutex mutex;
    bool released = false;
};

// A parameter of an implementation's method: a non-const lvalue reference is an out-parameter.
template <class P>
constexpr bool kIsOutParameter = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
template <class P>
using ParameterValue = std::remove_cv_t<std::remove_reference_t<P>>;

// An argument from the request, or a default-constructed local for an out-parameter.
template <class P>
ParameterValue<P> decodeParameter(ByteStream& s, const Connection& c) {
    if constexpr (kIsOutParameter<P>) {
        return ParameterValue<P>{};
    } else {
        return Codec<ParameterValue<P>>::decode(s, c);
    }
}

template <class P>
std::size_t outSize(const ParameterValue<P>& value) {
    if constexpr (kIsOutParameter<P>) {
        return Codec<ParameterValue<P>>::size(value);
    } else {
        return 0;
    }
}

template <class P>
void encodeOut(ByteStream& s, const ParameterValue<P>& value, const Connection& c) {
    if constexpr (kIsOutParameter<P>) Codec<ParameterValue<P>>::encode(s, value, c);
}

// A request after its header, on the connection that delivered it.
template <class Interface>
class Request {
public:
    Request(const std::shared_ptr<ByteStream>& request, const Connection& connection, Interface* implementation)
        : request_(request), stream_(*request), connection_(connection), implementation_(implementation) {}

    ByteStream& stream() { return stream_; }
    const Connection& connection() const { return connection_; }
    // Gives the request back to the connection.
    void free() { connection_->Free(request_); }

    // Decodes the method's arguments in order, frees the request, calls the implementation and
    // answers with its result and then its out-parameters, in a reply of exactly their size.
    template <class Result, class... Params>
    std::shared_ptr<ByteStream> answer(Result (Interface::*method)(Params...)) {
        // A braced list decodes left to right.
        auto arguments = freeAfter(*connection_, request_, [&] {
            return std::tuple<ParameterValue<Params>...>{decodeParameter<Params>(stream_, connection_)...};
        });
        if (!implementation_) throw std::logic_error("pelk: the stub has no implementation");
        return invoke(method, arguments, std::index_sequence_for<Params...>{});
    }

private:
    template <class Result, class... Params, std::size_t... I>
    std::shared_ptr<ByteStream> invoke(Result (Interface::*method)(Params...),
                                       std::tuple<ParameterValue<Params>...>& arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            (implementation_->*method)(std::forward<Params>(std::get<I>(arguments))...);
            return reply<Params...>(arguments, std::index_sequence<I...>{});
        } else {
            Result result = (implementation_->*method)(std::forward<Params>(std::get<I>(arguments))...);
            return reply<Params...>(arguments, std::index_sequence<I...>{}, result);
        }
    }

    template <class... Params, std::size_t... I, class... Result>
    std::shared_ptr<ByteStream> reply(const std::tuple<ParameterValue<Params>...>& arguments,
                                      std::index_sequence<I...>, const Result&... result) {
        std::size_t size = 0;
        ((size = addSize(size, Codec<Result>::size(result))), ...);
        ((size = addSize(size, outSize<Params>(std::get<I>(arguments)))), ...);
        std::shared_ptr<ByteStream> reply = connection_->Allocate(wireSize(size));
        ByteStream& s = streamOf(reply);
        (Codec<Result>::encode(s, result, connection_), ...);
        (encodeOut<Params>(s, std::get<I>(arguments), connection_), ...);
        return reply;
    }

    const std::shared_ptr<ByteStream>& request_;
    ByteStream& stream_;
    const Connection& connection_;
    Interface* implementation_;
};

// The implementing side of one object. The stub class answers its interface's method numbers in
//     std::optional<std::shared_ptr<ByteStream>> dispatch(int method, Request<Interface>& request)
// and returns std::nullopt for a number that it does not serve.
template <class Binding>
class StubBase : public quorv::IStub, public std::enable_shared_from_this<typename Binding::Stub> {
public:
    using Interface = typename Binding::Interface;

    StubBase(std::shared_ptr<Interface> object, int id, std::shared_ptr<ConnectionHandler> handler)
        : objectId(id), implementation(std::move(object)), connection(std::move(handler)) {}

    int GetId() override { return objectId; }
    void* GetObject() override { return static_cast<void*>(implementation.get()); }

    // Only the connection given here decodes, allocates, frees and replies; the stored one serves
    // only ReleaseStubReferences.
    std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                        std::shared_ptr<ConnectionHandler> from) override {
        // A release may let the runtime drop this stub, an implementation may drop it too: it
        // stays alive until its answer is made.
        const std::shared_ptr<typename Binding::Stub> self = this->weak_from_this().lock();
        ByteStream& s = streamOf(request);
        ConnectionHandler& via = connectionOf(from);
        readByte(s);  // the module number, not examined
        const int method = readInt(s);
        if (method == Binding::releaseNumber) {
            const int count = freeAfterFailure(via, request, [&] { return readInt(s); });
            ReleaseStubReferences(count);
            std::shared_ptr<ByteStream> reply = via.Allocate(0);
            via.Free(request);
            return reply;
        }
        if (method == Binding::addReferenceNumber) {
            PELK_FATAL(Binding::receiveFunction, "ADD_REF should not occur!");
            return nullptr;
        }
        Request<Interface> incoming(request, from, implementation.get());
        if (auto reply = static_cast<typename Binding::Stub&>(*this).dispatch(method, incoming)) return *reply;
        PELK_FATAL(Binding::receiveFunction, "Unsupported method");
        return nullptr;
    }

    void IncreaseReferenceCount() override {
        if (referenceCount < INT_MAX) ++referenceCount;
    }

    // Subtracts without overflow: a hostile count saturates at the ends of the int range.
    int DecreaseReferenceCount(int count) override {
        const long long remaining = static_cast<long long>(referenceCount) - count;
        referenceCount = remaining < INT_MIN ? INT_MIN : remaining > INT_MAX ? INT_MAX : static_cast<int>(remaining);
        if (referenceCount < 0) PELK_FATAL(Binding::decreaseFunction, "Negative reference count");
        return referenceCount;
    }

    bool IsValid() override { return true; }

    std::shared_ptr<Interface> GetImplementation() const { return implementation; }

    // Hands a received release to the runtime, which lowers the count and drops the stub.
    void ReleaseStubReferences(int count) {
        connection->DecreaseStubReferenceCount(this->shared_from_this(), count, Binding::name);
    }

private:
    // The request is freed when `work` throws; otherwise the caller frees it.
    template <class Work>
    static auto freeAfterFailure(ConnectionHandler& via, const std::shared_ptr<ByteStream>& request, Work&& work) {
        try {
            return work();
        } catch (...) {
            via.Free(request);
            throw;
        }
    }

    int objectId;
    std::shared_ptr<Interface> implementation;
    std::shared_ptr<ConnectionHandler> connection;
    int referenceCount = 1;
};

}  // namespace vusk::iface::pelk::detail

// The record of a method with a result or out-parameters whose reply never came: it names the
// proxy's method and, in the message, the interface without its leading I and the method.
#define PELK_LOST_CONNECTION(Name, method)                                                              \
    [] {                                                                                                \
        PELK_FATAL(PELK_QUALIFIED(#Name "Proxy::" #method),                                             \
                   "The connection was lost unexpectedly during method call but '" #Name "." #method     \
                   "' has a return value or out params!");                                              \
    }
