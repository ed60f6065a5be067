// A client and a server in one process through the entry points: the client connects, registers
// with both kinds of callback object, the server calls them back, and once everything is let go
// the runtime holds no stub and no connection any more.
#include "CatalogFakes.h"
#include "TestSupport.h"

#include <keblog/capture.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::LoopbackConnection;

// Runs whole sessions between a client and a published server and proves by counting owners that
// nothing outlives them. connectAndRegister connects through the entry point and hands over the
// fixture's callback objects, which the server's sessions then call. The fixture keeps one strong
// reference to each of these objects, so a use_count of 1 means that no stub holds it any more.
// Connections are watched through weak pointers, and the first two tests keep the client's proxies
// in an inner block so that they are gone before the connection is expected to have expired.
class EndToEnd : public PublishedCatalog {
protected:
    // A client connected and registered with its three callback objects.
    struct Client {
        std::shared_ptr<IMediaCatalog> catalog;
        std::shared_ptr<IServerSession> plainSession;
        std::shared_ptr<IServerSession> detailedSession;
        std::weak_ptr<LoopbackConnection> connection;
    };
    // On a failed connect the result comes back with its members empty, so a test must assert on
    // them before use. The list client can be registered only through a session, here the detailed
    // one, so the plain session has no engine media callback.
    Client connectAndRegister() {
        Client c;
        c.catalog = IMediaCatalog::Connect();
        if (!c.catalog) return c;
        c.connection = connectionOf(c.catalog);
        c.plainSession = c.catalog->registerClient("plain", plain);
        c.detailedSession = c.catalog->registerClientDetailed("detailed", detailed);
        if (c.detailedSession) c.detailedSession->registerEngineMediaListClient(lists);
        return c;
    }

    std::shared_ptr<RecordingClientSession> plain = std::make_shared<RecordingClientSession>();
    std::shared_ptr<RecordingClientSessionDetailed> detailed = std::make_shared<RecordingClientSessionDetailed>();
    std::shared_ptr<RecordingEngineMediaListClient> lists = std::make_shared<RecordingEngineMediaListClient>();
    keblog::Capture capture;
};

TEST_F(EndToEnd, TheServerCallsBothClientsBackAndUnregisteringLetsEveryStubGo) {
    std::weak_ptr<LoopbackConnection> client;
    std::weak_ptr<LoopbackConnection> serverSide;
    {
        Client c = connectAndRegister();
        ASSERT_TRUE(c.catalog);
        ASSERT_TRUE(c.plainSession);
        ASSERT_TRUE(c.detailedSession);
        client = c.connection;
        EXPECT_EQ(server->names, (std::vector<std::string>{"plain", "detailed"}));
        EXPECT_EQ(client.lock()->StubCount(), 3u) << "one stub for each of the client's objects";

        {
            // These are strong references to the server's sessions. The inner block drops them, so
            // the two sessions counted after unregistering are kept alive by the client's proxies
            // alone.
            const auto sessions = server->liveSessions();
            ASSERT_EQ(sessions.size(), 2u);
            // The sessions come in order of registration, so the first is the plain one. The
            // second has a null client, for which connectionOf would give an empty pointer.
            serverSide = connectionOf(sessions[0]->client);
            ASSERT_FALSE(serverSide.expired()) << "the server holds a proxy of the client's object";
            for (const auto& session : sessions) session->notify(someChanges(), {medium(9, "engine")});
        }
        EXPECT_EQ(plain->catalogChanges, 1);
        EXPECT_EQ(plain->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_BANNER});
        ASSERT_EQ(detailed->catalogChanges.size(), 1u);
        EXPECT_EQ(detailed->catalogChanges[0].first, someChanges());
        EXPECT_TRUE(detailed->catalogChanges[0].second);
        EXPECT_EQ(detailed->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_FRONT_COVER});
        EXPECT_EQ(lists->lists, std::vector<MediaList>{{medium(9, "engine")}});

        // This resets the server's callback references but leaves the session object itself alive.
        // That is why the stub count falls to 0 while two sessions remain.
        c.plainSession->unregisterClient();
        c.detailedSession->unregisterClient();
        EXPECT_EQ(client.lock()->StubCount(), 0u) << "the server's releases dropped the client's stubs";
        EXPECT_EQ(plain.use_count(), 1);
        EXPECT_EQ(detailed.use_count(), 1);
        EXPECT_EQ(lists.use_count(), 1);
        EXPECT_EQ(server->liveSessions().size(), 2u) << "the client still holds its sessions";
    }
    EXPECT_TRUE(server->liveSessions().empty());
    EXPECT_TRUE(client.expired()) << "no proxy and no stub holds the client's connection";
    EXPECT_TRUE(serverSide.expired());
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(EndToEnd, ReleasingTheSessionsLetsTheServerReleaseTheCallbacksInTurn) {
    std::weak_ptr<LoopbackConnection> client;
    {
        Client c = connectAndRegister();
        ASSERT_TRUE(c.detailedSession);
        client = c.connection;

        // The sessions go without unregistering; with them go the server's proxies of the
        // client's objects, whose releases reach the client while its own release is answered.
        c.plainSession.reset();
        c.detailedSession.reset();
        EXPECT_TRUE(server->liveSessions().empty());
        EXPECT_EQ(client.lock()->StubCount(), 0u);
        EXPECT_EQ(plain.use_count(), 1);
        EXPECT_EQ(detailed.use_count(), 1);
        EXPECT_EQ(lists.use_count(), 1);

        // The catalog proxy does not depend on the sessions: a new call over the same connection
        // still reaches the server, which appends the name.
        c.catalog->getSettingsServer("still there");
        EXPECT_EQ(server->names.back(), "still there");
    }
    EXPECT_TRUE(client.expired());
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(EndToEnd, TwoClientsHaveConnectionsOfTheirOwn) {
    std::shared_ptr<IMediaCatalog> first = IMediaCatalog::Connect();
    std::shared_ptr<IMediaCatalog> second = IMediaCatalog::Connect();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(connectionOf(first).lock(), connectionOf(second).lock());
    // Both results must be kept in variables. The server holds its sessions weakly, so a dropped
    // result would end the session and leave liveSessions nothing to notify.
    auto firstSession = first->registerClient("first", plain);
    auto secondSession = second->registerClient("second", std::make_shared<RecordingClientSession>());
    for (const auto& session : server->liveSessions()) session->notify(CatalogChanges(), {});
    EXPECT_EQ(plain->catalogChanges, 1) << "each client hears only of its own registration";
    EXPECT_EQ(capture.size(), 0u);
}

}  // namespace
