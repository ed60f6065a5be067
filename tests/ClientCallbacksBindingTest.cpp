// The three callback interfaces that the client implements and the server calls: the exact
// requests of their proxies, what their stubs read, answer and free, and a round trip over the
// loopback pair from the server's proxies to the client's objects.
#include "CatalogFakes.h"
#include "ClientSessionDetailedProxy.h"
#include "ClientSessionDetailedStub.h"
#include "ClientSessionProxy.h"
#include "ClientSessionStub.h"
#include "EngineMediaListClientProxy.h"
#include "EngineMediaListClientStub.h"
#include "MockConnection.h"
#include "TestSupport.h"

#include <pelk/ClientSessionDetailedMarshaller.h>
#include <pelk/ClientSessionMarshaller.h>
#include <pelk/EngineMediaListClientMarshaller.h>

#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using testing::_;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;
using vusk::dravel::quorv::StreamError;

using Connection = std::shared_ptr<ConnectionHandler>;
using Mock = testing::NiceMock<MockConnection>;

// Checks both ends of the callback interfaces separately against mock connections, then joins them
// over a loopback pair. In the proxy tests a mock records each request, which starts with the nine
// bytes built here: object number, module byte and method number. The stub tests feed requests in
// directly and watch which connection the stub uses, in what order it frees and allocates, and
// what it logs. The loopback tests encode the client's objects on one side and decode them on the
// other, so calls and releases take the whole road.
Bytes header(int object, std::uint8_t module, int method) { return concat({le32(object), {module}, le32(method)}); }

// --- proxies: the server's side --------------------------------------------------------------

class CallbackProxies : public testing::Test {
protected:
    void SetUp() override {
        // The number 2 given here is the fifth byte of every request expected below.
        ON_CALL(*connection, GetModuleId("pelk")).WillByDefault(testing::Return(2));
        ON_CALL(*connection, Send(_, _)).WillByDefault([this](std::shared_ptr<ByteStream> request, bool wait) {
            EXPECT_TRUE(wait) << "every notification waits for its reply";
            // The stream is allocated before it is encoded, so this fails if the computed size and
            // the bytes written disagree, even where the content looks right.
            EXPECT_EQ(request->Size(), request->Capacity()) << "allocated at exactly its size";
            sent.push_back(request->Bytes());
            std::shared_ptr<ByteStream> reply = lost ? nullptr : std::make_shared<ByteStream>(0);
            // A null reply is recorded as well, so the list has one entry for each Send.
            replies.push_back(reply);
            return reply;
        });
        ON_CALL(*connection, Free(_)).WillByDefault([this](std::shared_ptr<ByteStream> s) { freed.push_back(s); });
        ON_CALL(*connection, RemoveProxy(_)).WillByDefault([this](int id) { removed.push_back(id); });
    }

    std::shared_ptr<Mock> connection = std::make_shared<Mock>();
    // Read at each Send, so a test can set it after SetUp and have the following requests get a
    // null reply.
    bool lost = false;
    std::vector<Bytes> sent;
    std::vector<std::shared_ptr<ByteStream>> replies;
    std::vector<std::shared_ptr<ByteStream>> freed;
    std::vector<int> removed;
    keblog::Capture capture;
};

// One notification on a proxy for object 5 that goes away afterwards, and what it sends.
struct Notification {
    std::string what;
    // The call builds the proxy as a temporary or calls it in one statement, so the proxy is
    // destroyed before the function returns. Its release is therefore the second request of each
    // row.
    std::function<void(const Connection&)> call;
    Bytes request;
    // The method number of the interface's release, which differs between the interfaces.
    int releaseNumber;
};

// Method numbers run on from one interface to the next: 32 to 34 for the engine media list client,
// 35 to 38 for the client session and 39 to 42 for the detailed one. In each range the first is
// the release, the second adds a reference, and the notifications follow.
const std::vector<Notification>& notifications() {
    static const std::vector<Notification> table = {
        {"IClientSession::catalogChanged",
         [](const Connection& c) { ClientSessionProxy(5, c).catalogChanged(); },
         {0x05, 0x00, 0x00, 0x00, 0x02, 0x25, 0x00, 0x00, 0x00}, 35},
        {"IClientSession::specialMediaChanged",
         [](const Connection& c) { ClientSessionProxy(5, c).specialMediaChanged(SPECIALMEDIAID_BANNER); },
         concat({header(5, 2, 38), {0x01, 0x00, 0x00, 0x00}}), 35},
        {"IEngineMediaListClient::engineMediaListChanged, an empty list",
         [](const Connection& c) { EngineMediaListClientProxy(5, c).engineMediaListChanged({}); },
         concat({header(5, 2, 34), le32(0)}), 32},
        {"IClientSessionDetailed::catalogChanged, nothing present",
         [](const Connection& c) { ClientSessionDetailedProxy(5, c).catalogChanged(CatalogChanges(), false); },
         concat({header(5, 2, 41), zeros(4), {0x00}}), 39},
        {"IClientSessionDetailed::catalogChanged, the deleted list and the flag",
         [](const Connection& c) {
             CatalogChanges changes;
             // The deleted list is the third of four optional lists. The arguments are thus two 0
             // bytes, a 1, the count 1, the id 7, a 0 for the moved list and a 1 for the flag,
             // which makes 22 bytes with the header.
             changes.setDeleted({7});
             ClientSessionDetailedProxy(5, c).catalogChanged(changes, true);
         },
         concat({header(5, 2, 41), {0, 0, 1}, le32(1), le32(7), {0}, {1}}), 39},
        {"IClientSessionDetailed::specialMediaChanged, out of range",
         [](const Connection& c) {
             // The proxy does no range check: 99 goes out as it is.
             ClientSessionDetailedProxy(5, c).specialMediaChanged(static_cast<SpecialMediaId>(99));
         },
         concat({header(5, 2, 42), le32(99)}), 39},
    };
    return table;
}

TEST_F(CallbackProxies, EachNotificationIsOneExactRequestAndItsEmptyReplyIsFreed) {
    // These sizes guard the table itself, because a wrong helper could otherwise spoil the
    // expected bytes unnoticed. A bare header is 9 bytes, one more number makes 13, and four
    // absent lists with a flag make 14.
    ASSERT_EQ(notifications()[0].request.size(), 9u);
    ASSERT_EQ(notifications()[1].request.size(), 13u);
    ASSERT_EQ(notifications()[2].request.size(), 13u);
    ASSERT_EQ(notifications()[3].request.size(), 14u);
    for (const Notification& n : notifications()) {
        SCOPED_TRACE(n.what);
        // The fixture's vectors gather over the whole test, so each row has to start with them
        // empty.
        sent.clear();
        replies.clear();
        freed.clear();
        removed.clear();
        n.call(connection);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], n.request);
        // The release carries the number of references given back, which is 1 for a proxy whose
        // count was not raised.
        EXPECT_EQ(sent[1], concat({header(5, 2, n.releaseNumber), le32(1)})) << "then the proxy's release";
        // The pointers are compared, in order, so freeing some other empty stream would not pass.
        EXPECT_EQ(freed, replies) << "every reply is freed, and nothing else";
        EXPECT_EQ(removed, std::vector<int>{5});
    }
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(CallbackProxies, ALostConnectionWritesNothingAndTheProxyStillLeaves) {
    lost = true;
    for (const Notification& n : notifications()) {
        SCOPED_TRACE(n.what);
        freed.clear();
        removed.clear();
        // A notification returns nothing, so the caller gets no sign that the reply was null.
        EXPECT_NO_THROW(n.call(connection));
        EXPECT_EQ(freed, (std::vector<std::shared_ptr<ByteStream>>{nullptr, nullptr}))
            << "what Send gave, nothing, is freed by the call and by the release";
        EXPECT_EQ(removed, std::vector<int>{5});
    }
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(CallbackProxies, TheReleaseCarriesTheCountThatTheRuntimeRaised) {
    auto proxy = std::make_shared<ClientSessionDetailedProxy>(8, connection);
    // A new proxy counts 1 and these two calls make it 3. The single release sends that 3 in its
    // last four bytes, so the stub is let go in one request instead of three.
    proxy->IncreaseReferenceCount();
    proxy->IncreaseReferenceCount();
    proxy.reset();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x08, 0x00, 0x00, 0x00, 0x02, 0x27, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(removed, std::vector<int>{8});
}

// --- stubs: the client's side ----------------------------------------------------------------

// One of the three stubs, made over a fresh callback object.
struct StubKind {
    std::string name;
    // The number after it asks to add a reference, which a stub refuses.
    int releaseNumber;
    std::vector<int> unsupported;  // numbers of the other interfaces, 0 and beyond the range
    std::function<std::shared_ptr<IStub>(const Connection& stored)> make;
};

// The unsupported numbers include the nearest neighbours of each range, for example 31 and 35
// around 32 to 34. A range check that is off by one would let one of them through.
const std::vector<StubKind>& stubKinds() {
    static const std::vector<StubKind> table = {
        {"EngineMediaListClient", 32, {0, 31, 35, 37, -1},
         [](const Connection& c) {
             return std::make_shared<EngineMediaListClientStub>(std::make_shared<RecordingEngineMediaListClient>(), 4, c);
         }},
        {"ClientSession", 35, {0, 34, 39, 41, 43},
         [](const Connection& c) {
             return std::make_shared<ClientSessionStub>(std::make_shared<RecordingClientSession>(), 4, c);
         }},
        {"ClientSessionDetailed", 39, {0, 37, 38, 43, -39},
         [](const Connection& c) {
             return std::make_shared<ClientSessionDetailedStub>(std::make_shared<RecordingClientSessionDetailed>(), 4, c);
         }},
    };
    return table;
}

class CallbackStubs : public testing::Test {
protected:
    // The request as the runtime hands it over: after the object number.
    static std::shared_ptr<ByteStream> request(int method, const Bytes& arguments = {}) {
        // The first byte stands where the module number goes. It differs from the 2 used by the
        // proxies, and the stubs answer all the same, so they do not check it.
        return streamWith(concat({{0x5A}, le32(method), arguments}));
    }

    enum class Freed { BeforeTheReply, AfterTheReply };

    // The stub answers with an empty reply allocated on the given connection, and frees the
    // request there: a method call before it allocates the reply, a release after.
    void expectEmptyAnswer(IStub& stub, int method, const Bytes& arguments, Freed freed = Freed::BeforeTheReply) {
        auto req = request(method, arguments);
        const bool release = freed == Freed::AfterTheReply;
        {
            // Expectations made while this object lives must be met in the order they are written.
            // The braces end that before the stub is called, and just one of the two Free lines
            // applies.
            testing::InSequence order;
            if (!release) EXPECT_CALL(*given, Free(req));
            EXPECT_CALL(*given, Allocate(0));
            if (release) EXPECT_CALL(*given, Free(req));
        }
        auto reply = stub.Receive(req, given);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Size(), 0u);
        // Checks this call's expectations now and removes them, so that a second call in the same
        // test does not run into expectations already used up.
        testing::Mock::VerifyAndClearExpectations(given.get());
    }

    // The connection the stub was made with. A strict mock fails on any call that was not
    // expected, so the notification tests also prove that answering one leaves this connection
    // alone.
    std::shared_ptr<testing::StrictMock<MockConnection>> stored = std::make_shared<testing::StrictMock<MockConnection>>();
    // The connection passed to Receive, on which requests are freed and replies allocated.
    std::shared_ptr<Mock> given = std::make_shared<Mock>();
    keblog::Capture capture;
};

TEST_F(CallbackStubs, NotificationsReachTheClientsObjectWithTheirArguments) {
    auto session = std::make_shared<RecordingClientSession>();
    ClientSessionStub sessionStub(session, 4, stored);
    auto detailed = std::make_shared<RecordingClientSessionDetailed>();
    ClientSessionDetailedStub detailedStub(detailed, 4, stored);
    auto lists = std::make_shared<RecordingEngineMediaListClient>();
    EngineMediaListClientStub listStub(lists, 4, stored);

    expectEmptyAnswer(sessionStub, 37, {});
    expectEmptyAnswer(sessionStub, 38, le32(1));
    expectEmptyAnswer(sessionStub, 38, le32(99));
    // Four 0 bytes for the absent lists, then a 0 for the flag, which arrives as an empty change
    // and false.
    expectEmptyAnswer(detailedStub, 41, concat({zeros(4), {0}}));
    expectEmptyAnswer(detailedStub, 42, le32(2));
    expectEmptyAnswer(listStub, 34, le32(0));
    // A negative count is not an error: -3 reaches the client as an empty list, just like 0.
    expectEmptyAnswer(listStub, 34, le32(-3));
    EXPECT_EQ(session->catalogChanges, 1);
    EXPECT_EQ(session->specialMedia, (std::vector<SpecialMediaId>{SPECIALMEDIAID_BANNER, static_cast<SpecialMediaId>(99)}))
        << "an identifier out of range arrives unchanged";
    ASSERT_EQ(detailed->catalogChanges.size(), 1u);
    EXPECT_EQ(detailed->catalogChanges[0].first, CatalogChanges());
    EXPECT_FALSE(detailed->catalogChanges[0].second);
    EXPECT_EQ(detailed->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_FRONT_COVER});
    EXPECT_EQ(lists->lists, (std::vector<MediaList>{{}, {}})) << "a count of 0 or less is an empty list";
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(CallbackStubs, NumbersAStubDoesNotServeGetTheirRecordAndNoReply) {
    // For a number it does not serve the stub returns null and leaves the request unfreed, so the
    // request stays with the caller.
    EXPECT_CALL(*given, Free(_)).Times(0);
    EXPECT_CALL(*given, Allocate(_)).Times(0);
    for (const StubKind& kind : stubKinds()) {
        SCOPED_TRACE(kind.name);
        capture.clear();
        auto stub = kind.make(stored);
        // Sent first, so that the record at index 0 is the one with the message about adding a
        // reference; the others follow in order.
        EXPECT_EQ(stub->Receive(request(kind.releaseNumber + 1), given), nullptr);
        for (int method : kind.unsupported) EXPECT_EQ(stub->Receive(request(method), given), nullptr) << method;
        const auto records = capture.records();
        // One record for each request: with five unsupported numbers that makes six.
        ASSERT_EQ(records.size(), 1 + kind.unsupported.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].message, i == 0 ? "ADD_REF should not occur!" : "Unsupported method");
            EXPECT_EQ(records[i].function, "vusk::iface::pelk::" + kind.name + "Stub::Receive");
            EXPECT_EQ(records[i].code, 11504);
            EXPECT_EQ(records[i].component, "PELK");
        }
    }
}

TEST_F(CallbackStubs, AReleaseGoesToTheStoredConnectionUnderTheInterfaceName) {
    for (const StubKind& kind : stubKinds()) {
        SCOPED_TRACE(kind.name);
        auto stub = kind.make(stored);
        // The stub passes the release on to the connection it was made with, while the request and
        // the reply belong to the connection it was called on. The name given is that of the
        // interface, without the word Stub.
        EXPECT_CALL(*stored, DecreaseStubReferenceCount(stub, 4, kind.name));
        expectEmptyAnswer(*stub, kind.releaseNumber, le32(4), Freed::AfterTheReply);
        // The expectation holds a reference to the stub, so it is removed before the next kind is
        // made.
        testing::Mock::VerifyAndClearExpectations(stored.get());
    }
}

TEST_F(CallbackStubs, DecreaseReferenceCountRecordsACountBelowZero) {
    for (const StubKind& kind : stubKinds()) {
        SCOPED_TRACE(kind.name);
        capture.clear();
        // A fresh stub counts 1, so taking 1 gives 0, which is a normal end and leaves no record.
        EXPECT_EQ(kind.make(stored)->DecreaseReferenceCount(1), 0);
        EXPECT_EQ(capture.size(), 0u);
        // A second stub is made here, so the count starts at 1 again, and taking 2 gives -1. The
        // negative value is returned as well as recorded.
        EXPECT_EQ(kind.make(stored)->DecreaseReferenceCount(2), -1);
        const auto records = capture.records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].message, "Negative reference count");
        EXPECT_EQ(records[0].function, "vusk::iface::pelk::" + kind.name + "Stub::DecreaseReferenceCount");
    }
}

TEST_F(CallbackStubs, AClientsExceptionPassesOnAfterTheRequestIsFreedAndNoReplyIsMade) {
    auto session = std::make_shared<RecordingClientSession>();
    // The object now throws before it counts the call, and the stub lets the exception through to
    // its caller.
    session->refuse = true;
    ClientSessionStub stub(session, 4, stored);
    auto req = request(37);
    EXPECT_CALL(*given, Free(req));
    // This stays in force for the second half as well, so neither failure may allocate a reply.
    EXPECT_CALL(*given, Allocate(_)).Times(0);
    EXPECT_THROW(stub.Receive(req, given), Refused);

    auto cut = request(41, zeros(4));  // the flag is missing
    ClientSessionDetailedStub detailed(std::make_shared<RecordingClientSessionDetailed>(), 4, stored);
    EXPECT_CALL(*given, Free(cut));
    // The four lists are read as absent and the stream then ends where the flag should be. The
    // request has to be freed on this road too, although the client's object was not reached.
    EXPECT_THROW(detailed.Receive(cut, given), StreamError);
}

// --- over the loopback pair ------------------------------------------------------------------

class CallbacksOverLoopback : public testing::Test {
protected:
    void SetUp() override {
        // The journals of both sides are read later, so recording has to be on before the first
        // request.
        pair.client->SetRecording(true);
        pair.server->SetRecording(true);
    }
    void TearDown() override { pair.client->Close(); }

    // The client hands its object over; the server decodes the four bytes.
    template <class Marshaller, class Reference>
    Reference handOver(const Reference& object) {
        // Encoding on the client makes a stub for the object and writes its number; decoding on
        // the server turns that number into a proxy. The object itself stays with the client.
        auto s = pair.client->Allocate(Marshaller::SizeOf(object));
        Marshaller::Encode(s, object, pair.client);
        return Marshaller::Decode(s, pair.server);
    }

    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    keblog::Capture capture;
};

TEST_F(CallbacksOverLoopback, TheServersProxiesReachTheClientsObjectsWithEveryValueIntact) {
    auto session = std::make_shared<RecordingClientSession>();
    auto detailed = std::make_shared<RecordingClientSessionDetailed>();
    auto lists = std::make_shared<RecordingEngineMediaListClient>();
    // The conversion to the interface's pointer shares ownership with the local variable, so the
    // use counts at the end cover the stub's hold as well.
    std::shared_ptr<IClientSession> sessionProxy = handOver<ClientSessionMarshaller>(std::shared_ptr<IClientSession>(session));
    std::shared_ptr<IClientSessionDetailed> detailedProxy =
        handOver<ClientSessionDetailedMarshaller>(std::shared_ptr<IClientSessionDetailed>(detailed));
    std::shared_ptr<IEngineMediaListClient> listsProxy =
        handOver<EngineMediaListClientMarshaller>(std::shared_ptr<IEngineMediaListClient>(lists));

    auto stub = pair.client->FindStub(static_cast<IClientSession*>(session.get()), "ClientSession");
    ASSERT_TRUE(stub) << "the client's object travels by the stub road";
    auto* proxy = dynamic_cast<ClientSessionProxy*>(sessionProxy.get());
    ASSERT_TRUE(proxy) << "and arrives at the server as a proxy";
    EXPECT_EQ(proxy->GetId(), stub->GetId());
    // Drops the test's own reference, which would otherwise keep the stub and its hold on the
    // session alive past the release.
    stub.reset();
    EXPECT_NE(std::dynamic_pointer_cast<ClientSessionDetailedProxy>(detailedProxy), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EngineMediaListClientProxy>(listsProxy), nullptr);
    EXPECT_EQ(pair.client->StubCount(), 3u);

    // The session is used directly as a local object, so the requests between the two sides come
    // from the callback proxies alone.
    FakeServerSession server(sessionProxy, detailedProxy);
    server.registerEngineMediaListClient(listsProxy);
    const MediaList engineMedia{medium(7, "engine"), medium(8, "")};
    // Makes five calls: two on the plain client, two on the detailed one and one with the engine
    // media.
    server.notify(someChanges(), engineMedia);

    EXPECT_EQ(session->catalogChanges, 1);
    EXPECT_EQ(session->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_BANNER});
    ASSERT_EQ(detailed->catalogChanges.size(), 1u);
    EXPECT_EQ(detailed->catalogChanges[0].first, someChanges());
    EXPECT_TRUE(detailed->catalogChanges[0].second);
    EXPECT_EQ(detailed->specialMedia, std::vector<SpecialMediaId>{SPECIALMEDIAID_FRONT_COVER});
    EXPECT_EQ(lists->lists, std::vector<MediaList>{engineMedia});

    // Taken before the proxies go, since their releases are requests with replies of their own and
    // would raise the count above five.
    const Journal serverJournal = pair.server->GetJournal();
    ASSERT_EQ(serverJournal.replies.size(), 5u);
    for (const auto& reply : serverJournal.replies) EXPECT_EQ(reply->Size(), 0u);
    EXPECT_EQ(serverJournal.freed, serverJournal.replies);
    EXPECT_EQ(pair.client->GetJournal().freed.size(), 5u) << "the stubs free every request";
    EXPECT_EQ(capture.size(), 0u);

    // The server lets go: each proxy releases its stub, and the stubs their hold on the objects.
    sessionProxy.reset();
    detailedProxy.reset();
    listsProxy.reset();
    // With the local references gone, the session's members are the last owners. They are reset in
    // the order client, detailed client, list client, which is the order of the releases checked
    // below.
    server.unregisterClient();
    EXPECT_EQ(pair.client->StubCount(), 0u);
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.releases.size(), 3u);
    EXPECT_EQ(client.releases[0].interfaceName, "ClientSession");
    EXPECT_EQ(client.releases[1].interfaceName, "ClientSessionDetailed");
    EXPECT_EQ(client.releases[2].interfaceName, "EngineMediaListClient");
    EXPECT_EQ(session.use_count(), 1);
    EXPECT_EQ(detailed.use_count(), 1);
    EXPECT_EQ(lists.use_count(), 1);
}

TEST_F(CallbacksOverLoopback, TheClientDecodesItsOwnNumberAsTheVeryObject) {
    std::shared_ptr<IClientSession> session = std::make_shared<RecordingClientSession>();
    auto s = pair.client->Allocate(4);
    ClientSessionMarshaller::Encode(s, session, pair.client);
    // A number that belongs to the decoding side leads back to the object itself, so no proxy is
    // put in between.
    EXPECT_EQ(ClientSessionMarshaller::Decode(s, pair.client), session);
    // The first decode has read the stream, so the same four bytes go into a new one. A mismatch
    // of interface gives null and a record instead of an exception.
    EXPECT_EQ(ClientSessionDetailedMarshaller::Decode(streamWith(s->Bytes()), pair.client), nullptr)
        << "the number names a stub of another interface";
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"Failed to decode ClientSessionDetailed"});
}

}  // namespace
