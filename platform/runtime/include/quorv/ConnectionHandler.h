// One connection of the interprocess-call runtime.
#pragma once

#include <quorv/Api.h>

#include <functional>
#include <memory>
#include <string>

namespace vusk::dravel::quorv {

class ByteStream;
class IProxy;
class IStub;

class QUORV_API ConnectionHandler {
public:
    using ProxyFactory = std::function<std::shared_ptr<IProxy>()>;
    using StubFactory = std::function<std::shared_ptr<IStub>(int id)>;

    virtual ~ConnectionHandler();

    // A new stream for exactly n bytes.
    virtual std::shared_ptr<ByteStream> Allocate(int n) = 0;
    // Delivers a request; with wait, returns the reply or an empty pointer when the connection was lost.
    virtual std::shared_ptr<ByteStream> Send(std::shared_ptr<ByteStream> request, bool wait) = 0;
    // Gives a received stream back.
    virtual void Free(std::shared_ptr<ByteStream> stream) = 0;
    virtual unsigned char GetModuleId(const std::string& moduleKey) = 0;
    virtual bool IsServer() = 0;

    // The one proxy for an object number; the factory makes it when there is none.
    virtual std::shared_ptr<IProxy> GetOrCreateProxy(int id, ProxyFactory factory) = 0;
    // The one stub for an object under an interface name; the factory makes it with a new number.
    virtual std::shared_ptr<IStub> GetOrCreateStub(void* object, const std::string& interfaceName,
                                                   StubFactory factory) = 0;
    virtual std::shared_ptr<IStub> GetStub(int id) = 0;
    virtual void RemoveProxy(int id) = 0;
    virtual void DecreaseStubReferenceCount(std::shared_ptr<IStub> stub, int count,
                                            const std::string& interfaceName) = 0;
};

}  // namespace vusk::dravel::quorv
