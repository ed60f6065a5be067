#pragma once

#include <quorv/Api.h>
#include <quorv/NonCopyable.h>

#include <memory>

namespace vusk::dravel::quorv {

class ByteStream;
class ConnectionHandler;

// Implementing side of a remote object.
class QUORV_API IStub : public NonCopyable {
public:
    virtual ~IStub();
    virtual int GetId() = 0;
    virtual void* GetObject() = 0;
    // Answers a request whose object number the runtime has already read; empty when no reply.
    virtual std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                                std::shared_ptr<ConnectionHandler> connection) = 0;
    virtual void IncreaseReferenceCount() = 0;
    virtual int DecreaseReferenceCount(int count) = 0;
    virtual bool IsValid() = 0;
};

}  // namespace vusk::dravel::quorv
