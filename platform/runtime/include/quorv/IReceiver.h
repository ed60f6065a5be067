#pragma once

#include <quorv/Api.h>
#include <quorv/NonCopyable.h>

#include <memory>
#include <string>

namespace vusk::dravel::quorv {

class ByteStream;
class ConnectionHandler;

// Receives what reaches a connector outside of any stub.
class QUORV_API IReceiver : public NonCopyable {
public:
    virtual ~IReceiver();
    virtual void LogCall(const std::string& text);
    virtual std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                                std::shared_ptr<ConnectionHandler> connection);
    virtual void Disconnected(std::shared_ptr<ConnectionHandler> connection);
};

namespace Ipc {

// Told about the clients of a registered server.
class QUORV_API IServerListener {
public:
    virtual ~IServerListener();
    virtual void ClientConnected(std::shared_ptr<ConnectionHandler> connection);
    virtual void Disconnected();
};

}  // namespace Ipc
}  // namespace vusk::dravel::quorv
