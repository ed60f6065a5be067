/*
 * Keeps one process-wide table of servers by module name and turns each connect to a registered
 * one into a fresh in-process connection pair. Registering stores a stub factory and a weak
 * reference to the connector; connecting copies both out under the mutex and calls them after
 * releasing it, so these callbacks may use the registry again.
 */
#include <quorv/Connector.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace vusk::dravel::quorv {

namespace {

struct Entry {
    Registration registration;
    Connector::ServerStubFactory factory;
    // Only compared by address; the weak listener has already expired when a connector's
    // destructor unregisters.
    const Connector* owner = nullptr;
    std::weak_ptr<Connector> listener;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry> services;  // by module name
    std::vector<ConnectCall> connectCalls;
};

Registry& registry() {
    static Registry* instance = new Registry;  // outlives every connector, also at exit
    return *instance;
}

}  // namespace

Connector::Connector() = default;

Connector::~Connector() { UnregisterServerImpl(); }

std::shared_ptr<ConnectionHandler> Connector::ConnectImpl(const std::string& moduleName, const std::string& address,
                                                          const std::vector<std::string>& moduleKeys) {
    Connector::ServerStubFactory factory;
    std::shared_ptr<Connector> listener;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Recorded before the lookup, so a connect to an unregistered module is listed too.
        r.connectCalls.push_back({moduleName, address, moduleKeys});
        auto it = r.services.find(moduleName);
        if (it == r.services.end()) {
            std::fprintf(stderr, "quorv connector: no server registered for module %s\n", moduleName.c_str());
            return nullptr;
        }
        factory = it->second.factory;
        listener = it->second.listener.lock();
    }
    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    // The root stub must be in place before the listener hears of the connection or the client can
    // send. The client side owns the server side, so returning the client keeps both alive.
    if (factory) pair.server->InstallStub(factory(0, pair.server));
    if (listener) listener->ClientConnected(pair.server);
    return pair.client;
}

void Connector::SetProtocolChecksum(const std::string& checksum) { checksum_ = checksum; }

void Connector::RegisterServerImpl(const std::string& moduleName, bool flag, const std::string& serviceName,
                                   void* object, ServerStubFactory factory,
                                   const std::vector<std::string>& moduleKeys) {
    Entry entry;
    // The checksum is copied now; setting another one later leaves this registration unchanged.
    entry.registration = {moduleName, flag, serviceName, object, moduleKeys, checksum_};
    entry.factory = std::move(factory);
    entry.owner = this;
    // Empty when no shared_ptr owns this connector; ClientConnected is then not called.
    entry.listener = weak_from_this();
    Entry replaced;  // let go of after the lock
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    Entry& slot = r.services[moduleName];
    std::swap(slot, replaced);
    slot = std::move(entry);
}

void Connector::UnregisterServerImpl() {
    // Declared before the lock so that the entries, with whatever their factories captured, are
    // destroyed after the mutex is released.
    std::vector<Entry> removed;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto it = r.services.begin(); it != r.services.end();) {
        if (it->second.owner == this) {
            removed.push_back(std::move(it->second));
            it = r.services.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<Registration> ServiceRegistry::Find(const std::string& moduleName) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.services.find(moduleName);
    if (it == r.services.end()) return std::nullopt;
    return it->second.registration;
}

std::size_t ServiceRegistry::RegistrationCount() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.services.size();
}

std::vector<ConnectCall> ServiceRegistry::ConnectCalls() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.connectCalls;
}

void ServiceRegistry::ClearConnectCalls() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.connectCalls.clear();
}

}  // namespace vusk::dravel::quorv
