#pragma once

#include <quorv/Api.h>
#include <quorv/NonCopyable.h>

#include <memory>

namespace vusk::dravel::quorv {

class ConnectionHandler;

// Calling side of a remote object.
class QUORV_API IProxy : public NonCopyable {
public:
    virtual ~IProxy();
    virtual std::shared_ptr<ConnectionHandler> GetConnectionHandler() = 0;
    virtual void IncreaseReferenceCount() = 0;
    virtual void Release() = 0;
};

}  // namespace vusk::dravel::quorv
