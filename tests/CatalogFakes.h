// A media catalog server and the client's callback objects for the tests, and a test with that
// server published, built on the exported interface and the runtime's headers only, so that the
// tests of the shared library can use them too. The objects take calls from several threads at
// once; tests read what they recorded once the calls are over.
#pragma once

#include <pelk/CatalogChanges.h>
#include <pelk/IClientSession.h>
#include <pelk/IClientSessionDetailed.h>
#include <pelk/IEngineMediaListClient.h>
#include <pelk/IMediaCatalog.h>
#include <pelk/IServerSession.h>
#include <pelk/ISettings.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/MovedMedia.h>
#include <quorv/Connector.h>
#include <quorv/IProxy.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pelk_test {

namespace pelk = vusk::iface::pelk;

// --- values that travel ----------------------------------------------------------------------

inline pelk::Media medium(int id, const std::string& name) {
    pelk::Media m;
    m.setId(id);
    m.setName(name);
    m.setWeight(80 + id);
    m.setThickness(100 + id);
    return m;
}

// A change with something in each of its four lists.
inline pelk::CatalogChanges someChanges() {
    pelk::MovedMedia moved;
    moved.setMovedMediaId(3);
    moved.setNewPosition(-1);
    pelk::CatalogChanges changes;
    changes.setAdded({medium(1, "added")});
    changes.setChanged({medium(2, "changed"), medium(4, std::string("z\0z", 3))});
    changes.setDeleted({5, 6});
    changes.setMoved({moved});
    return changes;
}

// --- the client's callback objects -----------------------------------------------------------

// Thrown by a callback object told to refuse its calls.
struct Refused : std::runtime_error {
    Refused() : std::runtime_error("refused") {}
};

class RecordingClientSession : public pelk::IClientSession {
public:
    void catalogChanged() override {
        if (refuse) throw Refused();
        std::lock_guard<std::mutex> lock(mutex);
        ++catalogChanges;
    }
    void specialMediaChanged(pelk::SpecialMediaId id) override {
        std::lock_guard<std::mutex> lock(mutex);
        specialMedia.push_back(id);
    }

    bool refuse = false;
    int catalogChanges = 0;
    std::vector<pelk::SpecialMediaId> specialMedia;

private:
    std::mutex mutex;
};

class RecordingClientSessionDetailed : public pelk::IClientSessionDetailed {
public:
    void catalogChanged(const pelk::CatalogChanges& changes, bool flag) override {
        catalogChanges.emplace_back(changes, flag);
    }
    void specialMediaChanged(pelk::SpecialMediaId id) override { specialMedia.push_back(id); }

    std::vector<std::pair<pelk::CatalogChanges, bool>> catalogChanges;
    std::vector<pelk::SpecialMediaId> specialMedia;
};

class RecordingEngineMediaListClient : public pelk::IEngineMediaListClient {
public:
    void engineMediaListChanged(const pelk::MediaList& list) override { lists.push_back(list); }

    std::vector<pelk::MediaList> lists;
};

// --- the server's side -----------------------------------------------------------------------

// Remembers the names it was asked for.
class NamedSettings : public pelk::ISettings {
public:
    pelk::SettingItems getSetting(const pelk::SettingKeys& keys) override {
        keysSeen.push_back(keys);
        return {};
    }
    void setSetting(const pelk::SettingItems&) override {}
    pelk::PossibleValues getPossibleValues(const std::string&) override { return {}; }

    std::vector<pelk::SettingKeys> keysSeen;
};

// One registered client's session. unregisterClient lets go of the client's callback objects.
class FakeServerSession : public pelk::IServerSession {
public:
    FakeServerSession(std::shared_ptr<pelk::IClientSession> plain, std::shared_ptr<pelk::IClientSessionDetailed> detailed)
        : client(std::move(plain)), detailedClient(std::move(detailed)) {}

    void unregisterClient() override {
        client.reset();
        detailedClient.reset();
        engineMediaListClient.reset();
    }
    void registerEngineMediaListClient(std::shared_ptr<pelk::IEngineMediaListClient> given) override {
        engineMediaListClient = std::move(given);
    }

    // What the server tells its client when the catalog changes: every callback it holds, once.
    void notify(const pelk::CatalogChanges& changes, const pelk::MediaList& engineMedia) {
        if (client) {
            client->catalogChanged();
            client->specialMediaChanged(pelk::SPECIALMEDIAID_BANNER);
        }
        if (detailedClient) {
            detailedClient->catalogChanged(changes, true);
            detailedClient->specialMediaChanged(pelk::SPECIALMEDIAID_FRONT_COVER);
        }
        if (engineMediaListClient) engineMediaListClient->engineMediaListChanged(engineMedia);
    }

    pelk::MediaFormatList getMediaFormats(int, int, int, int) override { return {}; }
    pelk::SpecialMediaIds getAvailableSpecialMedia() override { return {}; }
    pelk::Media getSpecialMedia(pelk::SpecialMediaId) override { return {}; }
    void setSpecialMedia(pelk::SpecialMediaId, const pelk::Media&) override {}
    bool writeSpecialMedia(const std::string&) override { return false; }
    pelk::ReadResultList readSpecialMedia(const std::string&) override { return {}; }
    std::shared_ptr<pelk::IMediaIterator> openCatalog() override { return catalog; }
    void closeCatalog(bool) override {}
    bool writeCatalogInPreKiroFormat(const std::string&) override { return false; }
    pelk::ReadMpackResult readMediaPack(const std::string&) override { return pelk::READMPACKRESULT_READ_MPACK_SUCCESSFUL; }
    bool writeMediaPack(const std::string&, const pelk::MediaIds&, const std::string&) override { return false; }
    bool isMediaEditAllowed() override { return false; }
    void setMediaEditAllowed(bool) override {}
    bool isMpackExportAllowed() override { return false; }
    void setMpackExportAllowed(bool) override {}
    bool writeCatalog(const std::string&) override { return false; }
    pelk::ReadResultList readCatalog(const std::string&, bool) override { return {}; }
    bool isMediacatalogFull() override { return false; }
    pelk::Media getDefaultMedia() override { return {}; }
    pelk::ParameterDetails getParameterDetails() override { return {}; }
    pelk::MediaList getEngineMediaList() override { return {}; }
    void setEngineMediaList(const pelk::MediaList&) override {}

    std::shared_ptr<pelk::IClientSession> client;
    std::shared_ptr<pelk::IClientSessionDetailed> detailedClient;
    std::shared_ptr<pelk::IEngineMediaListClient> engineMediaListClient;
    std::shared_ptr<pelk::IMediaIterator> catalog;  // what openCatalog hands out
};

// The server's root object. Publish and Withdraw reach the entry points that only a class
// derived from IMediaCatalog may call.
class FakeCatalog : public pelk::IMediaCatalog {
public:
    static void Publish(std::shared_ptr<pelk::IMediaCatalog> implementation) { RegisterServer(std::move(implementation)); }
    static void Withdraw() { UnregisterServer(); }

    std::shared_ptr<pelk::ISettings> getSettingsServer(const std::string& name) override {
        std::lock_guard<std::mutex> lock(mutex);
        names.push_back(name);
        return settings;
    }
    std::shared_ptr<pelk::IServerSession> registerClient(const std::string& name,
                                                         std::shared_ptr<pelk::IClientSession> client) override {
        return open(name, std::make_shared<FakeServerSession>(std::move(client), nullptr));
    }
    std::shared_ptr<pelk::IServerSession> registerClientDetailed(
        const std::string& name, std::shared_ptr<pelk::IClientSessionDetailed> client) override {
        return open(name, std::make_shared<FakeServerSession>(nullptr, std::move(client)));
    }

    // The sessions that are still alive.
    std::vector<std::shared_ptr<FakeServerSession>> liveSessions() const {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::shared_ptr<FakeServerSession>> live;
        for (const auto& session : sessions) {
            if (auto held = session.lock()) live.push_back(std::move(held));
        }
        return live;
    }

    std::vector<std::string> names;  // every name given to the three methods, in order
    std::shared_ptr<NamedSettings> settings = std::make_shared<NamedSettings>();

private:
    std::shared_ptr<pelk::IServerSession> open(const std::string& name, std::shared_ptr<FakeServerSession> session) {
        std::lock_guard<std::mutex> lock(mutex);
        names.push_back(name);
        sessions.push_back(session);
        return session;
    }

    mutable std::mutex mutex;
    std::vector<std::weak_ptr<FakeServerSession>> sessions;  // the client's stubs own them
};

// Leaves the process-wide connector and the runtime's registry as a test found them: nothing
// registered and no implementation kept.
inline void forgetServer() {
    FakeCatalog::Publish(nullptr);
    FakeCatalog::Withdraw();
}

// The connection of a proxy, or none for an object of this process.
template <class Interface>
std::weak_ptr<vusk::dravel::quorv::LoopbackConnection> connectionOf(const std::shared_ptr<Interface>& reference) {
    auto* proxy = dynamic_cast<vusk::dravel::quorv::IProxy*>(reference.get());
    if (!proxy) return {};
    return std::dynamic_pointer_cast<vusk::dravel::quorv::LoopbackConnection>(proxy->GetConnectionHandler());
}

// A test with `server` published through the entry points, as a server publishes itself; at its end
// nothing is registered and the connector no longer holds the server.
class PublishedCatalog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(vusk::dravel::quorv::ServiceRegistry::RegistrationCount(), 0u);
        FakeCatalog::Publish(server);
    }
    void TearDown() override {
        forgetServer();
        EXPECT_EQ(vusk::dravel::quorv::ServiceRegistry::RegistrationCount(), 0u);
        EXPECT_EQ(server.use_count(), 1) << "the connector let go of the server";
    }

    std::shared_ptr<FakeCatalog> server = std::make_shared<FakeCatalog>();
};

}  // namespace pelk_test
