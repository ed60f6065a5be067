// Connects clients to registered servers.
#pragma once

#include <quorv/Api.h>
#include <quorv/IReceiver.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vusk::dravel::quorv {

class ConnectionHandler;
class IStub;

class QUORV_API Connector : public std::enable_shared_from_this<Connector>,
                            public IReceiver,
                            public Ipc::IServerListener {
public:
    // Makes the stub of object 0 for each new connection to the registered server.
    using ServerStubFactory =
        std::function<std::shared_ptr<IStub>(unsigned id, std::shared_ptr<ConnectionHandler> connection)>;

    // The client side of a new connection to the module's registered server; empty when none is.
    std::shared_ptr<ConnectionHandler> ConnectImpl(const std::string& moduleName, const std::string& address,
                                                   const std::vector<std::string>& moduleKeys);
    void SetProtocolChecksum(const std::string& checksum);
    void RegisterServerImpl(const std::string& moduleName, bool flag, const std::string& serviceName,
                            void* object, ServerStubFactory factory,
                            const std::vector<std::string>& moduleKeys);
    void UnregisterServerImpl();

protected:
    Connector();
    ~Connector() override;

private:
    std::string checksum_;
};

// What the stand-in registry holds, for tests.
struct QUORV_API Registration {
    std::string moduleName;
    bool flag = false;
    std::string serviceName;
    void* object = nullptr;
    std::vector<std::string> moduleKeys;
    std::string checksum;
};

struct QUORV_API ConnectCall {
    std::string moduleName;
    std::string address;
    std::vector<std::string> moduleKeys;
};

class QUORV_API ServiceRegistry {
public:
    static std::optional<Registration> Find(const std::string& moduleName);
    static std::size_t RegistrationCount();
    static std::vector<ConnectCall> ConnectCalls();
    static void ClearConnectCalls();
};

}  // namespace vusk::dravel::quorv
