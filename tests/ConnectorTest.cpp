// The process's connector and the entry points of IMediaCatalog: the connect handshake against a
// server of the tests' own registered with the runtime, the version check, the registration of a
// server implementation and the stubs made over it, the trace records, and IMediaCatalog's own
// three methods.
#include "CatalogFakes.h"
#include "MediaCatalogProxy.h"
#include "MediaCatalogStub.h"
#include "ServerSessionProxy.h"
#include "SettingsProxy.h"
#include "TestSupport.h"
#include "core/Wire.h"
#include "pelkConnector.h"

#include <pelk/ClientSessionMarshaller.h>
#include <pelk/MediaCatalogMarshaller.h>

#include <keblog/capture.h>
#include <quorv/Connector.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::IProxy;
using vusk::dravel::quorv::IStub;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;
using vusk::dravel::quorv::ServiceRegistry;
using vusk::dravel::quorv::StreamError;

// Ordinary calls carry this module number in their header. The connect handshake does not: it
// sends 0 there, which the first handshake test checks.
const std::uint8_t kModule = LoopbackConnection::DefaultModuleId("pelk");

// Builds the nine bytes that open a request: object number (4, little-endian), module number (1),
// method number (4, little-endian). header(0, 0, 0) therefore equals zeros(9), the whole connect
// handshake.
Bytes header(int object, std::uint8_t module, int method) { return concat({le32(object), {module}, le32(method)}); }

// A server of the tests' own under "PELK". The root object of each connection answers the
// handshake with a reference to `catalog` and whatever version it is told to.
class FakeService final : public vusk::dravel::quorv::Connector {
public:
    // Whole sends the reference and the version string, ReferenceOnly stops after the four bytes
    // of the reference, and None returns no reply at all, which the client takes for a lost
    // connection.
    enum class Answer { Whole, ReferenceOnly, None };

    FakeService() = default;
    ~FakeService() override = default;

    // Registers a factory instead of an object, hence the nullptr. The factory captures this, so
    // the service has to outlive its registration; the fixture's TearDown withdraws it before the
    // member is destroyed.
    void publish() {
        RegisterServerImpl("PELK", false, "MediaCatalog", nullptr,
                           [this](unsigned id, std::shared_ptr<ConnectionHandler>) {
                               return std::make_shared<Root>(*this, static_cast<int>(id));
                           },
                           {"pelk"});
    }
    void withdraw() { UnregisterServerImpl(); }

    // Root reads this and answer through its reference at the moment a request arrives, so a test
    // can change them between connects without publishing again.
    std::string version = "18.1.0";
    Answer answer = Answer::Whole;
    std::shared_ptr<FakeCatalog> catalog = std::make_shared<FakeCatalog>();
    std::vector<Bytes> handshakes;  // every request the root objects received, whole
    int referenceSent = 0;          // the object number of the last answer

private:
    class Root final : public IStub {
    public:
        Root(FakeService& service, int id) : service_(service), id_(id) {}
        int GetId() override { return id_; }
        void* GetObject() override { return nullptr; }
        void IncreaseReferenceCount() override {}
        int DecreaseReferenceCount(int) override { return 1; }
        bool IsValid() override { return true; }

        // Treats whatever arrives as a handshake and does not look at the method number, so tests
        // must reach other objects through the reference it returns. The bytes are stored before
        // the request is given back with Free, and this happens even when the answer is None.
        std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                            std::shared_ptr<ConnectionHandler> connection) override {
            service_.handshakes.push_back(request->Bytes());
            connection->Free(request);
            if (service_.answer == Answer::None) return nullptr;
            const bool whole = service_.answer == Answer::Whole;
            // The size is worked out before anything is written: four bytes for the reference,
            // plus the encoded version only when it will follow. With ReferenceOnly the stream is
            // just 4 bytes, so a client reading on finds nothing.
            auto reply = connection->Allocate(static_cast<int>(4 + (whole ? detail::stringSize(service_.version) : 0)));
            MediaCatalogMarshaller::Encode(reply, service_.catalog, connection);
            // Encode has just written the object number as the first four bytes of the reply.
            // Copying it here, after Encode, lets a test compare it with the number of the proxy
            // the client ends up with.
            std::memcpy(&service_.referenceSent, reply->Data(), 4);
            if (whole) detail::writeString(*reply, service_.version);
            return reply;
        }

    private:
        FakeService& service_;
        int id_;
    };
};

// Each test leaves the connector and the runtime's registry as it found them.
class Connecting : public testing::Test {
protected:
    // The registry and the list of connect calls belong to the process, not to the fixture. A
    // registration left by an earlier test stops this one at once, and clearing the calls lets
    // tests count from zero.
    void SetUp() override {
        ASSERT_EQ(ServiceRegistry::RegistrationCount(), 0u);
        ServiceRegistry::ClearConnectCalls();
    }
    // Runs after every test, including those that published only a FakeCatalog or nothing, so
    // withdraw() may be called on a service that was not registered. The count is checked last,
    // once both kinds of registration have been dealt with.
    void TearDown() override {
        keblog::SetTraceLevel(-1);
        service->withdraw();
        forgetServer();
        EXPECT_EQ(ServiceRegistry::RegistrationCount(), 0u);
    }

    // The fatal records, in order.
    std::vector<std::string> fatalMessages() const {
        std::vector<std::string> out;
        for (const auto& record : capture.records()) {
            // Trace records are passed over, so a test that raises the trace level can still
            // assert on failures alone.
            if (record.kind == keblog::Record::Kind::Fatal) out.push_back(record.message);
        }
        return out;
    }

    // The fixture is built anew for each test, so version, answer and the list of handshakes start
    // from their defaults every time.
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    keblog::Capture capture;
};

// --- the handshake ---------------------------------------------------------------------------

TEST_F(Connecting, TheHandshakeIsTheCallHeaderOfZerosAndItsReplyNamesTheRoot) {
    service->publish();
    std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
    ASSERT_TRUE(catalog);
    EXPECT_EQ(service->handshakes, std::vector<Bytes>{zeros(9)}) << "module number 0, not the one for \"pelk\"";

    // The connect call is logged under the module name "PELK", while the key is the lower-case
    // "pelk"; the address stays empty because Connect() takes none.
    const auto calls = ServiceRegistry::ConnectCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].moduleName, "PELK");
    EXPECT_EQ(calls[0].address, "");
    EXPECT_EQ(calls[0].moduleKeys, std::vector<std::string>{"pelk"});

    auto* proxy = dynamic_cast<MediaCatalogProxy*>(catalog.get());
    ASSERT_NE(proxy, nullptr);
    // The proxy must carry the number sent in the reply. Were it to keep the number it addressed
    // in the handshake, 0, its later calls would go to the root object instead of the catalog.
    EXPECT_EQ(proxy->GetId(), service->referenceSent);
    EXPECT_NE(service->referenceSent, 0) << "the root object's own number is not the answer";
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(Connecting, TheVersionsAreComparedByteForByteAndTheReferenceIsUsableEitherWay) {
    // Pairs a version the server reports with the exact record expected, so each row also fixes
    // the order in the text: server version first, client version second.
    struct Case {
        std::string version;
        std::string record;  // empty: none
    };
    // The rows cover a different number, an empty string, a trailing space and a mere prefix, none
    // of which counts as equal. The row full of percent signs shows that the server's text is put
    // into the record as data: were it used as a format, %s and %n would be interpreted.
    const std::vector<Case> cases = {
        {"18.1.0", ""},
        {"18.2.0", "Server version differs from client version (18.2.0 != 18.1.0)"},
        {"", "Server version differs from client version ( != 18.1.0)"},
        {"1%s%d%n%%", "Server version differs from client version (1%s%d%n%% != 18.1.0)"},
        {"18.1.0 ", "Server version differs from client version (18.1.0  != 18.1.0)"},
        {"18.1", "Server version differs from client version (18.1 != 18.1.0)"},
    };
    service->publish();
    for (const Case& c : cases) {
        SCOPED_TRACE("server version '" + c.version + "'");
        // The capture gathers records over the whole test, so it is emptied each round; otherwise
        // the second mismatch would find two records where one is expected.
        capture.clear();
        service->version = c.version;
        std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
        const auto records = capture.records();
        if (c.record.empty()) {
            EXPECT_TRUE(records.empty());
        } else {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].message, c.record);
            EXPECT_EQ(records[0].function, "vusk::iface::pelk::IMediaCatalogConnector::Connect");
            EXPECT_EQ(records[0].kind, keblog::Record::Kind::Fatal);
            EXPECT_EQ(records[0].constant, 1);
            EXPECT_EQ(records[0].code, 11504);
            EXPECT_EQ(records[0].component, "PELK");
        }

        ASSERT_TRUE(catalog) << "the reference is returned all the same";
        // A call through the catalog and another through the settings it returns prove that the
        // reference works after a mismatch. Names and keys are compared with back() because all
        // rounds share one FakeCatalog and its lists keep growing.
        std::shared_ptr<ISettings> settings = catalog->getSettingsServer("after " + c.version);
        ASSERT_NE(std::dynamic_pointer_cast<SettingsProxy>(settings), nullptr);
        settings->getSetting({"k"});
        EXPECT_EQ(service->catalog->names.back(), "after " + c.version);
        EXPECT_EQ(service->catalog->settings->keysSeen.back(), SettingKeys{"k"});
    }
    // The catalog and settings proxies are locals of the loop body, so each round's connection has
    // ended by now. The one remaining owner is the service's own member.
    EXPECT_EQ(service->catalog.use_count(), 1) << "every connection let go of the server's objects";
}

TEST_F(Connecting, WithoutAServiceOrAReplyThereIsARecordAndNoReference) {
    // Whatever is written to stderr during the failed connect is captured and dropped, so it does
    // not clutter the test output; the assertions rest on the record alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(IMediaCatalog::Connect(), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatalMessages(), std::vector<std::string>{"Failed to connect to the service MediaCatalog"});
    // The attempt is counted although no service was found, so this list holds attempts and not
    // successes.
    EXPECT_EQ(ServiceRegistry::ConnectCalls().size(), 1u);

    capture.clear();
    service->publish();
    // Now the service exists and the handshake reaches it, as the one stored request shows, but no
    // reply comes back. The record differs from that of a missing service, so the two failures can
    // be told apart.
    service->answer = FakeService::Answer::None;
    EXPECT_EQ(IMediaCatalog::Connect(), nullptr);
    EXPECT_EQ(service->handshakes.size(), 1u);
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "The connection was lost unexpectedly during the connect handshake");
    EXPECT_EQ(records[0].function, "vusk::iface::pelk::IMediaCatalogConnector::Connect");
}

TEST_F(Connecting, AReplyCutShortFailsInOrderAndLeavesNothingBehind) {
    service->publish();
    service->answer = FakeService::Answer::ReferenceOnly;
    // The reply ends after the reference, so decoding the reference succeeds and reading the
    // version runs past the end. The StreamError passes through Connect() to the caller, unlike
    // the failures above, which yield a null reference and a record.
    EXPECT_THROW(IMediaCatalog::Connect(), StreamError);
    EXPECT_EQ(service->catalog.use_count(), 1) << "the decoded reference was released";
}

TEST_F(Connecting, ARegistrationWithoutImplementationGivesAnEmptyReference) {
    // The service is registered and can be connected to, but there is no object to refer to. The
    // failure therefore shows at decoding, with a record of its own, and not as a service that
    // cannot be found.
    FakeCatalog::Publish(nullptr);
    EXPECT_EQ(IMediaCatalog::Connect(), nullptr);
    EXPECT_EQ(fatalMessages(), std::vector<std::string>{"Failed to decode MediaCatalog"});
}

// --- registering a server ------------------------------------------------------------------

TEST_F(Connecting, RegisterServerHandsTheChecksumToTheRuntimeAndRegistersTheService) {
    auto implementation = std::make_shared<FakeCatalog>();
    FakeCatalog::Publish(implementation);
    const auto registration = ServiceRegistry::Find("PELK");
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->moduleName, "PELK");
    EXPECT_FALSE(registration->flag);
    EXPECT_EQ(registration->serviceName, "MediaCatalog");
    // The registry holds a void pointer, so the address must be that of the IMediaCatalog part.
    // The inner cast makes the comparison right even if that part does not start where the
    // FakeCatalog does.
    EXPECT_EQ(registration->object, static_cast<void*>(static_cast<IMediaCatalog*>(implementation.get())));
    EXPECT_EQ(registration->moduleKeys, std::vector<std::string>{"pelk"});
    EXPECT_TRUE(std::regex_match(registration->checksum, std::regex("[0-9A-F]{32}"))) << registration->checksum;
    EXPECT_EQ(registration->checksum, PROTOCOL_CHECKSUM);
    EXPECT_EQ(ServiceRegistry::RegistrationCount(), 1u);
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(Connecting, ASecondRegistrationServesLaterConnectionsAndLetsTheFirstImplementationGo) {
    auto first = std::make_shared<FakeCatalog>();
    auto second = std::make_shared<FakeCatalog>();
    FakeCatalog::Publish(first);
    // This connection has to be made before the second Publish, since the test is about which
    // implementation it goes on using afterwards.
    std::shared_ptr<IMediaCatalog> early = IMediaCatalog::Connect();
    ASSERT_TRUE(early);

    FakeCatalog::Publish(second);
    const auto registration = ServiceRegistry::Find("PELK");
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->object, static_cast<void*>(static_cast<IMediaCatalog*>(second.get())));
    EXPECT_EQ(registration->checksum, PROTOCOL_CHECKSUM);
    EXPECT_EQ(ServiceRegistry::RegistrationCount(), 1u);

    std::shared_ptr<IMediaCatalog> late = IMediaCatalog::Connect();
    ASSERT_TRUE(late);
    early->getSettingsServer("early");
    late->getSettingsServer("late");
    EXPECT_EQ(first->names, std::vector<std::string>{"early"}) << "a connection keeps the stub it was given";
    EXPECT_EQ(second->names, std::vector<std::string>{"late"});

    // Until here the early connection's stub still holds the first implementation. Releasing its
    // catalog ends that connection, and the count falls to the test's own pointer.
    early.reset();
    EXPECT_EQ(first.use_count(), 1) << "the connector holds only the newer implementation";
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(Connecting, UnregisterServerWithdrawsTheServiceButKeepsTheImplementation) {
    auto implementation = std::make_shared<FakeCatalog>();
    FakeCatalog::Publish(implementation);
    FakeCatalog::Withdraw();
    EXPECT_FALSE(ServiceRegistry::Find("PELK"));
    EXPECT_EQ(ServiceRegistry::RegistrationCount(), 0u);
    // The two owners are the test's variable and the connector. Withdrawing removes the entry from
    // the registry but does not release the object, so server code cannot rely on it to destroy an
    // implementation.
    EXPECT_EQ(implementation.use_count(), 2) << "kept by the connector";

    testing::internal::CaptureStderr();
    EXPECT_EQ(IMediaCatalog::Connect(), nullptr);
    testing::internal::GetCapturedStderr();
    FakeCatalog::Withdraw();  // a second withdrawal changes nothing
    EXPECT_EQ(implementation.use_count(), 2);

    FakeCatalog::Publish(std::make_shared<FakeCatalog>());
    EXPECT_EQ(implementation.use_count(), 1) << "until a later registration replaces it";
}

TEST_F(Connecting, TheStubFactoryTakesTheImplementationOfTheMoment) {
    auto pair = LoopbackConnection::MakePair();
    // The factory is given the connector and not an implementation, so it looks the implementation
    // up each time it is called. The test calls it directly, with made-up object numbers 7 and 8,
    // and needs no connect.
    const MediaCatalogStubFactory factory{&mediaCatalogConnector()};
    auto first = std::make_shared<FakeCatalog>();
    auto second = std::make_shared<FakeCatalog>();

    FakeCatalog::Publish(first);
    auto early = std::dynamic_pointer_cast<MediaCatalogStub>(factory(7, pair.server));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->GetId(), 7);
    EXPECT_EQ(early->GetImplementation(), first);

    FakeCatalog::Publish(second);
    auto late = std::dynamic_pointer_cast<MediaCatalogStub>(factory(8, pair.server));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->GetImplementation(), second);
    EXPECT_EQ(early->GetImplementation(), first) << "a stub made earlier keeps its implementation";
    pair.client->Close();
}

TEST_F(Connecting, AnyMediaCatalogStubAnswersTheHandshakeWithTheRootAndTheServerVersion) {
    auto pair = LoopbackConnection::MakePair();
    pair.server->SetRecording(true);
    auto implementation = std::make_shared<FakeCatalog>();
    // The stub's own number must not influence the answer, so it is tried with the root's 0, an
    // ordinary number and a negative one.
    for (int id : {0, 7, -3}) {
        SCOPED_TRACE(id);
        MediaCatalogStub stub(implementation, id, pair.server);
        // Called directly, the stub gets what follows the object number: one module byte and the
        // method number, five bytes. Method 0 selects the handshake, and the nonzero module byte
        // does not prevent the answer.
        auto request = streamWith(concat({{0x5A}, le32(0)}));
        auto reply = stub.Receive(request, pair.server);
        ASSERT_TRUE(reply);
        // The reference in the reply names the stub the connection holds for this implementation,
        // not the one built by hand above. The lookup goes by object address and interface name,
        // so the pointer must be cast to IMediaCatalog first.
        auto known = pair.server->FindStub(static_cast<IMediaCatalog*>(implementation.get()), "MediaCatalog");
        ASSERT_TRUE(known);
        EXPECT_EQ(reply->Bytes(), concat({le32(known->GetId()), le32(6), text("18.1.0")}));
        // The reply is allocated to fit exactly: 4 bytes of reference, 4 of string length and 6 of
        // text make 14. A longer version string has to enlarge the allocation with it.
        EXPECT_EQ(reply->Capacity(), 14u);
        EXPECT_TRUE(pair.server->GetJournal().wasFreed(request));
    }
    // Three handshakes encoded the same object, yet the connection holds a single stub: encoding
    // again reuses the one that exists.
    EXPECT_EQ(pair.server->StubCount(), 1u) << "one stub for the implementation";
    EXPECT_EQ(SERVER_VERSION, "18.1.0");
    EXPECT_EQ(CLIENT_VERSION, "18.1.0");
    EXPECT_EQ(capture.size(), 0u);
    pair.client->Close();
}

// --- trace records ---------------------------------------------------------------------------

TEST_F(Connecting, ConnectAndUnregisterServerTraceAtLevelTwoAndNothingElseDoes) {
    struct Traced {
        std::string function;
        std::string message;
        std::string component;
    };
    // Reads the capture afresh at each call and does not clear it. The count of two further down
    // works because the rounds at levels 0 and 1 added no trace records.
    auto traces = [this] {
        std::vector<Traced> out;
        for (const auto& record : capture.records()) {
            if (record.kind == keblog::Record::Kind::Trace) out.push_back({record.function, record.message, record.component});
        }
        return out;
    };
    auto exercise = [] {
        FakeCatalog::Publish(std::make_shared<FakeCatalog>());
        // The returned reference is dropped at once, so the connection is already gone when the
        // service is withdrawn.
        IMediaCatalog::Connect();
        FakeCatalog::Withdraw();
    };

    for (int level : {0, 1}) {
        keblog::SetTraceLevel(level);
        exercise();
        EXPECT_TRUE(traces().empty()) << level;
    }

    keblog::SetTraceLevel(2);
    exercise();
    const auto written = traces();
    // Publishing ran at this level as well, so two records also mean that registering a server
    // writes no trace.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].function, "vusk::iface::pelk::IMediaCatalog::Connect");
    EXPECT_EQ(written[1].function, "vusk::iface::pelk::IMediaCatalog::UnregisterServer");
    for (const Traced& t : written) {
        EXPECT_EQ(t.message, "");
        EXPECT_EQ(t.component, "PELK");
    }
    EXPECT_TRUE(fatalMessages().empty());
}

// --- IMediaCatalog's methods -----------------------------------------------------------------

class MediaCatalogBinding : public testing::Test {
protected:
    // Passes the reference across by hand: the server's side encodes its object into a four-byte
    // stream and the client's side decodes a proxy from it, with no handshake. Recording is
    // switched on last, so the journals begin with the calls of the test itself.
    void SetUp() override {
        auto s = pair.server->Allocate(4);
        MediaCatalogMarshaller::Encode(s, implementation, pair.server);
        catalog = MediaCatalogMarshaller::Decode(s, pair.client);
        id = pair.server->FindStub(static_cast<IMediaCatalog*>(implementation.get()), "MediaCatalog")->GetId();
        pair.client->SetRecording(true);
        pair.server->SetRecording(true);
    }
    // The proxy goes before the connection closes, so that its release can still be sent.
    void TearDown() override {
        catalog.reset();
        pair.client->Close();
    }

    // Dereferences the result of the lookup without a check, so it may be used only while the
    // client still has a stub for the object, which means while the server holds the callback.
    int stubNumber(void* object, const std::string& name) const { return pair.client->FindStub(object, name)->GetId(); }

    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    std::shared_ptr<FakeCatalog> implementation = std::make_shared<FakeCatalog>();
    std::shared_ptr<IMediaCatalog> catalog;
    int id = 0;
    keblog::Capture capture;
};

TEST_F(MediaCatalogBinding, EachMethodSendsItsNameAndCallbackAndGetsOneReference) {
    auto plain = std::make_shared<RecordingClientSession>();
    auto detailed = std::make_shared<RecordingClientSessionDetailed>();
    // The sessions are kept in variables so that they are still alive when liveSessions() is asked
    // for two of them below.
    std::shared_ptr<IServerSession> first = catalog->registerClient("ab", plain);
    std::shared_ptr<IServerSession> second = catalog->registerClientDetailed("", detailed);
    std::shared_ptr<ISettings> settings = catalog->getSettingsServer("abc");
    EXPECT_NE(std::dynamic_pointer_cast<ServerSessionProxy>(first), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ServerSessionProxy>(second), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SettingsProxy>(settings), nullptr);

    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.sent.size(), 3u);
    // A request is the nine-byte header, the name and, for the two registrations, four bytes
    // naming the callback's stub. The methods have numbers 4, 5 and 3 in the order called here;
    // getSettingsServer has no callback, so its request ends after the name.
    EXPECT_EQ(client.sent[0]->Bytes(), concat({header(id, kModule, 4), wireString("ab"),
                                               le32(stubNumber(static_cast<IClientSession*>(plain.get()), "ClientSession"))}));
    EXPECT_EQ(client.sent[1]->Bytes(),
              concat({header(id, kModule, 5), wireString(""),
                      le32(stubNumber(static_cast<IClientSessionDetailed*>(detailed.get()), "ClientSessionDetailed"))}));
    EXPECT_EQ(client.sent[2]->Bytes(), concat({header(id, kModule, 3), wireString("abc")}));
    ASSERT_EQ(client.replies.size(), 3u);
    for (const auto& reply : client.replies) EXPECT_EQ(reply->Size(), 4u);
    // Compares whole lists: the client frees each reply once, in the order received, and frees
    // none of its requests, since those are the receiving side's to free.
    EXPECT_EQ(client.freed, client.replies);

    EXPECT_EQ(implementation->names, (std::vector<std::string>{"ab", "", "abc"}));
    const auto sessions = implementation->liveSessions();
    ASSERT_EQ(sessions.size(), 2u);
    // Both ends run in one process, so a bare pointer would work too. The cast to IProxy shows
    // that the server really got a proxy and that its callbacks go over the connection.
    EXPECT_NE(dynamic_cast<IProxy*>(sessions[0]->client.get()), nullptr) << "the server holds a proxy of the client's object";
    EXPECT_NE(dynamic_cast<IProxy*>(sessions[1]->detailedClient.get()), nullptr);
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(MediaCatalogBinding, ALostConnectionIsRecordedByEachMethod) {
    // Closing the server's end first makes each later call find the connection lost. All three
    // methods return a reference, so they must record the loss and give back null.
    pair.server->Close();
    testing::internal::CaptureStderr();
    EXPECT_EQ(catalog->getSettingsServer("a"), nullptr);
    EXPECT_EQ(catalog->registerClient("a", nullptr), nullptr);
    EXPECT_EQ(catalog->registerClientDetailed("a", nullptr), nullptr);
    catalog.reset();  // its release is lost too
    testing::internal::GetCapturedStderr();
    const auto records = capture.records();
    // Four messages were lost but three records are written: the release of the catalog has no
    // result to miss and adds none.
    ASSERT_EQ(records.size(), 3u);
    // Must stay in the order of the calls above, because the records are matched to the names by
    // index.
    const char* methods[] = {"getSettingsServer", "registerClient", "registerClientDetailed"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].message, std::string("The connection was lost unexpectedly during method call but 'MediaCatalog.") +
                                          methods[i] + "' has a return value or out params!");
        EXPECT_EQ(records[i].function, std::string("vusk::iface::pelk::MediaCatalogProxy::") + methods[i]);
    }
    EXPECT_TRUE(implementation->names.empty());
}

TEST_F(MediaCatalogBinding, NumbersTheStubDoesNotServeGetARecordAndNoReply) {
    // Number 2 comes first because it has a message of its own; the check below tells it from the
    // rest by index 0. The others lie outside the methods served, one of them negative.
    for (int method : {2, 6, 32, -1}) {
        auto request = streamWith(header(id, kModule, method));
        EXPECT_EQ(pair.client->Send(request, true), nullptr) << method;
        // Here the stub returns without freeing the request, whereas for a handshake it frees it.
        // The request consists of the header alone, as no arguments are read for these numbers.
        EXPECT_FALSE(pair.server->GetJournal().wasFreed(request)) << method;
    }
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].message, i == 0 ? "ADD_REF should not occur!" : "Unsupported method");
        EXPECT_EQ(records[i].function, "vusk::iface::pelk::MediaCatalogStub::Receive");
    }
}

}  // namespace
