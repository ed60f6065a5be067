// The entry points through the shared library alone: a server of the program's own publishes
// itself, a client connects, registers and is called back, and the service is withdrawn again.
#include "../CatalogFakes.h"

#include <pelk/IMediaCatalog.h>
#include <pelk/ToString.h>

#include <keblog/capture.h>
#include <quorv/Connector.h>

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ServiceRegistry;

// The service registry is shared by the whole process, so a registration left behind by one test
// would change the next. The fixture therefore demands an empty registry before and after each
// test body.
class CatalogApi : public testing::Test {
protected:
    // An ASSERT and not an EXPECT: a fatal failure in SetUp keeps the test body from running
    // against a leftover registration.
    void SetUp() override { ASSERT_EQ(ServiceRegistry::RegistrationCount(), 0u); }
    void TearDown() override {
        // Has to come before the count, which would otherwise still include what the test
        // published.
        forgetServer();
        EXPECT_EQ(ServiceRegistry::RegistrationCount(), 0u);
    }

    std::shared_ptr<FakeCatalog> server = std::make_shared<FakeCatalog>();
    keblog::Capture capture;
};

TEST_F(CatalogApi, AClientConnectsToAPublishedServerAndIsCalledBack) {
    FakeCatalog::Publish(server);
    const auto registration = ServiceRegistry::Find("PELK");
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->serviceName, "MediaCatalog");
    // regex_match must cover the entire string, so this means exactly 32 digits with upper-case
    // letters only.
    EXPECT_TRUE(std::regex_match(registration->checksum, std::regex("[0-9A-F]{32}")));

    auto plain = std::make_shared<RecordingClientSession>();
    auto detailed = std::make_shared<RecordingClientSessionDetailed>();
    {
        // The proxy and both sessions live in this inner block. Its end releases them, and the use
        // counts checked after it depend on that.
        std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
        ASSERT_TRUE(catalog);
        EXPECT_NE(ToString(catalog), ToString(std::shared_ptr<IMediaCatalog>(server))) << "the client holds a proxy";
        auto plainSession = catalog->registerClient("plain", plain);
        auto detailedSession = catalog->registerClientDetailed("detailed", detailed);
        ASSERT_TRUE(plainSession);
        ASSERT_TRUE(detailedSession);
        // Both sessions get the same changes, but each reports in its own way: the plain client
        // only counts the call and sees the banner, while the detailed one receives the changes
        // themselves and sees the front cover.
        for (const auto& session : server->liveSessions()) session->notify(someChanges(), {});

        EXPECT_EQ(plain->catalogChanges, 1);
        EXPECT_EQ(plain->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_BANNER});
        ASSERT_EQ(detailed->catalogChanges.size(), 1u);
        EXPECT_EQ(detailed->catalogChanges[0].first, someChanges());
        EXPECT_EQ(detailed->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_FRONT_COVER});
        catalog->getSettingsServer("printer")->getSetting({"unit"});
        // A service obtained through the catalog works as well: the keys arrive at the server's
        // own settings object.
        EXPECT_EQ(server->settings->keysSeen, std::vector<SettingKeys>{{"unit"}});
    }
    EXPECT_TRUE(server->liveSessions().empty()) << "the client's releases let the sessions go";
    EXPECT_EQ(plain.use_count(), 1) << "and the sessions' releases let the client's objects go";
    EXPECT_EQ(detailed.use_count(), 1);
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(CatalogApi, AWithdrawnServiceCannotBeReached) {
    FakeCatalog::Publish(server);
    FakeCatalog::Withdraw();
    EXPECT_FALSE(ServiceRegistry::Find("PELK"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(IMediaCatalog::Connect(), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"Failed to connect to the service MediaCatalog"});
    // One reference is the fixture's member and the other is the library's, so withdrawing a
    // service does not end the life of its implementation.
    EXPECT_EQ(server.use_count(), 2) << "the library keeps the implementation after the withdrawal";
}

}  // namespace
