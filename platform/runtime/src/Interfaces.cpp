/*
 * Defines the interfaces' virtual destructors and gives receivers and listeners do-nothing
 * defaults, so a derived class overrides only the calls it needs.
 */
#include <quorv/ConnectionHandler.h>
#include <quorv/IProxy.h>
#include <quorv/IReceiver.h>
#include <quorv/IStub.h>

namespace vusk::dravel::quorv {

IProxy::~IProxy() = default;
IStub::~IStub() = default;
ConnectionHandler::~ConnectionHandler() = default;

IReceiver::~IReceiver() = default;
void IReceiver::LogCall(const std::string&) {}
// By default a request gets an empty reply.
std::shared_ptr<ByteStream> IReceiver::Receive(std::shared_ptr<ByteStream>, std::shared_ptr<ConnectionHandler>) {
    return nullptr;
}
void IReceiver::Disconnected(std::shared_ptr<ConnectionHandler>) {}

namespace Ipc {
IServerListener::~IServerListener() = default;
void IServerListener::ClientConnected(std::shared_ptr<ConnectionHandler>) {}
void IServerListener::Disconnected() {}
}  // namespace Ipc

}  // namespace vusk::dravel::quorv
