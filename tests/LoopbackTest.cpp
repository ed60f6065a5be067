// The in-process runtime: connected pairs, proxy and stub tables, counts, the service registry.
#include "TestSupport.h"

#include <quorv/ByteStream.h>
#include <quorv/Connector.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <thread>

namespace {

using namespace pelk_test;
using namespace vusk::dravel::quorv;

// A stub that answers with `answer` and counts like the library's stubs.
class FakeStub : public IStub {
public:
    using Answer = std::function<std::shared_ptr<ByteStream>(std::shared_ptr<ByteStream>, std::shared_ptr<ConnectionHandler>)>;
    // `holds` is optional: a stub given its connection forms a cycle with the connection's stub
    // table, which lasts until the stub is dropped or the connection closed.
    FakeStub(int id, void* object, Answer answer, std::shared_ptr<ConnectionHandler> holds = nullptr)
        : id_(id), object_(object), answer_(std::move(answer)), holds_(std::move(holds)) {}
    ~FakeStub() override { ++destroyed; }
    int GetId() override { return id_; }
    void* GetObject() override { return object_; }
    std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                        std::shared_ptr<ConnectionHandler> connection) override {
        // Runs on whatever thread delivers the request. An exception from the answer passes
        // straight through to the connection, which the no-reply test relies on.
        return answer_(std::move(request), std::move(connection));
    }
    void IncreaseReferenceCount() override { ++count; }
    // Returns what is left after taking off n; the connection drops the stub when this reaches 0.
    int DecreaseReferenceCount(int n) override { return count -= n; }
    bool IsValid() override { return true; }

    // Starts at 1 for the caller that had the stub made; handing the same stub out again makes it
    // 2, and two releases of 1 are then needed to drop it.
    int count = 1;
    static inline std::atomic<int> destroyed{0};  // stubs go on the threads that drop them

private:
    int id_;
    // Not owned and not dereferenced here. Tests pass the address of a local variable, since the
    // address alone identifies the object.
    void* object_;
    Answer answer_;
    std::shared_ptr<ConnectionHandler> holds_;  // as a stub holds its connection
};

// A proxy without a connection of its own, for testing the proxy table. The optional hook runs
// inside the destructor, so a test can see what happens when a dying proxy calls back into the
// connection.
class FakeProxy : public IProxy {
public:
    explicit FakeProxy(std::function<void()> onDestroy = {}) : onDestroy_(std::move(onDestroy)) {}
    ~FakeProxy() override {
        if (onDestroy_) onDestroy_();
    }
    std::shared_ptr<ConnectionHandler> GetConnectionHandler() override { return nullptr; }
    void IncreaseReferenceCount() override { ++count; }
    // Does nothing, so in these tests a proxy goes away only when its last shared_ptr does.
    void Release() override {}
    // Counts the creator's reference first, then one more each time the table hands the live proxy
    // out again.
    int count = 1;

private:
    std::function<void()> onDestroy_;
};

// Answers every request with the bytes that followed its object number.
FakeStub::Answer echo() {
    return [](std::shared_ptr<ByteStream> request, std::shared_ptr<ConnectionHandler> connection) {
        // Taken before Read, which uses up what remains. The object number has already been read
        // by the time Receive is called.
        const unsigned n = static_cast<unsigned>(request->Remaining());
        // Allocated at exactly n bytes, because a reply that is not filled completely is refused.
        auto reply = connection->Allocate(static_cast<int>(n));
        reply->Write(request->Read(n), n);
        // Freed only after its bytes have been written to the reply.
        connection->Free(request);
        return reply;
    };
}

// Builds a request as it goes over the wire: four little-endian bytes of object number, then the
// payload. request(99, {}) is 63 00 00 00.
std::shared_ptr<ByteStream> request(int object, const Bytes& payload) {
    return streamWith(concat({le32(object), payload}));
}

// Makes or finds the stub for this object and name. The factory runs inside GetOrCreateStub and
// only for a new stub, so its captures by reference stay valid, and a second call for the same
// pair ignores its `answer`. The new stub holds the connection whose table holds the stub, which
// is why tests that use this end with Close or release the stub.
std::shared_ptr<IStub> stubOn(const std::shared_ptr<LoopbackConnection>& connection, void* object,
                              const std::string& name, FakeStub::Answer answer = echo()) {
    return connection->GetOrCreateStub(object, name, [&](int id) {
        return std::make_shared<FakeStub>(id, object, answer, connection);
    });
}

TEST(Loopback, SendHandsTheRequestToThePeersStubAndReturnsItsReply) {
    auto pair = LoopbackConnection::MakePair();
    EXPECT_FALSE(pair.client->IsServer());
    EXPECT_TRUE(pair.server->IsServer());
    // Left uninitialized on purpose: its address serves as the object's identity and its value is
    // not read.
    int object;
    auto stub = stubOn(pair.server, &object, "Thing");
    // Recording is set on the server side because the stub frees the request through the
    // connection it was given, the server's.
    pair.server->SetRecording(true);
    auto reply = pair.client->Send(request(stub->GetId(), {5, 6, 7}), true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), (Bytes{5, 6, 7}));
    EXPECT_EQ(pair.server->GetJournal().freed.size(), 1u) << "the stub freed the request";
    pair.client->Close();
}

TEST(Loopback, RequestsThatGetNoReply) {
    auto pair = LoopbackConnection::MakePair();
    pair.client->SetRecording(true);
    int object;
    // The exception must not come out of the client's Send; it becomes a null reply plus a journal
    // entry and a message on stderr.
    auto throwing = stubOn(pair.server, &object, "Thing", [](auto, auto) -> std::shared_ptr<ByteStream> {
        throw std::runtime_error("damaged request");
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(pair.client->Send(request(throwing->GetId(), {}), true), nullptr);
    EXPECT_EQ(pair.client->Send(request(99, {}), true), nullptr) << "no such object";
    // Two bytes cannot hold the four-byte object number, so there is no stub to look for.
    EXPECT_EQ(pair.client->Send(streamWith({1, 2}), true), nullptr) << "no object number";
    pair.client->Close();
    // Close has emptied the tables, but `throwing` still keeps the stub alive, so its number can
    // be read here.
    EXPECT_EQ(pair.client->Send(request(throwing->GetId(), {}), true), nullptr) << "closed";
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged request"), std::string::npos);
    const Journal journal = pair.client->GetJournal();
    // The four failed sends in order: the throwing stub, object 99, the short stream and the
    // closed connection. Index 1 below is therefore the unknown object.
    ASSERT_EQ(journal.failures.size(), 4u);
    EXPECT_NE(journal.failures[1].find("no object 99"), std::string::npos);
    // The right-hand side is a vector of four null pointers, so a failed request still takes a
    // place among the replies.
    EXPECT_EQ(journal.replies, decltype(journal.replies)(4)) << "each request has its empty reply";
}

TEST(Loopback, StreamsMustBeSentWhole) {
    auto pair = LoopbackConnection::MakePair();
    // Allocated for 8 bytes but given 4; Send must refuse it rather than pass on a half-filled
    // stream.
    auto partly = pair.client->Allocate(8);
    partly->Write("abcd", 4);
    EXPECT_THROW(pair.client->Send(partly, true), std::logic_error);
    int object;
    auto stub = stubOn(pair.server, &object, "Short", [](auto, std::shared_ptr<ConnectionHandler> c) {
        // The same rule for replies: 1 byte of 2. Unlike an exception thrown by a stub, which
        // gives a null reply, this one reaches the sender as std::logic_error.
        auto reply = c->Allocate(2);
        reply->Write("x", 1);
        return reply;
    });
    EXPECT_THROW(pair.client->Send(request(stub->GetId(), {}), true), std::logic_error);
    EXPECT_THROW(pair.client->Allocate(-1), std::invalid_argument);
    pair.client->Close();
}

TEST(Loopback, OneStubPerObjectAndNameWithNumbersAbove0) {
    auto pair = LoopbackConnection::MakePair();
    // Two variables for two distinct addresses, hence two objects.
    int a, b;
    auto first = stubOn(pair.server, &a, "Thing");
    auto again = stubOn(pair.server, &a, "Thing");
    // The same object under another interface name gets its own stub and number; the key is the
    // pair of address and name.
    auto otherName = stubOn(pair.server, &a, "Other");
    auto otherObject = stubOn(pair.server, &b, "Thing");
    EXPECT_EQ(first, again);
    EXPECT_EQ(static_cast<FakeStub&>(*first).count, 2) << "handing out an existing stub raises its count";
    EXPECT_NE(first, otherName);
    EXPECT_NE(first, otherObject);
    for (auto& s : {first, otherName, otherObject}) EXPECT_GT(s->GetId(), 0);
    EXPECT_EQ(pair.server->GetStub(otherName->GetId()), otherName);
    EXPECT_EQ(pair.server->GetStub(-1), nullptr);
    EXPECT_EQ(pair.server->FindStub(&a, "Thing"), first);
    pair.client->Close();
}

// Installed stubs are the root objects; every stub made later must take a number of its own, or
// it would replace an installed one and calls would reach the wrong object.
TEST(Loopback, NewStubsNeverTakeANumberThatAStubHolds) {
    auto pair = LoopbackConnection::MakePair();
    // Makes a stub that answers with its tag, so a reply shows which stub was reached. The tag is
    // written in the host's byte order, which the comparison with le32 takes to be little-endian.
    auto answersWith = [](int tag) -> FakeStub::Answer {
        return [tag](std::shared_ptr<ByteStream> request, std::shared_ptr<ConnectionHandler> connection) {
            connection->Free(request);
            auto reply = connection->Allocate(4);
            reply->Write(&tag, 4);
            return reply;
        };
    };
    // Numbers 0 to 3 are taken before the connection hands out one of its own, so a counter that
    // simply began at 1 would collide with three of them.
    int installed[4];
    for (int id = 0; id < 4; ++id)
        pair.server->InstallStub(std::make_shared<FakeStub>(id, &installed[id], answersWith(100 + id)));
    int made[6];
    std::set<int> numbers = {0, 1, 2, 3};
    for (int& object : made) {
        const int id = stubOn(pair.server, &object, "Thing")->GetId();
        EXPECT_GT(id, 0);
        // insert reports false when the number is already present, which covers both the installed
        // numbers and those given earlier in this loop.
        EXPECT_TRUE(numbers.insert(id).second) << "number " << id << " given twice";
    }
    // Four installed and six made. The returned pointers were discarded, so the table alone keeps
    // these stubs.
    EXPECT_EQ(pair.server->StubCount(), 10u);
    // Numbers can be unique while a lookup is still wrong, so each installed stub is called too:
    // number 2 must answer 102.
    for (int id = 0; id < 4; ++id) {
        auto reply = pair.client->Send(request(id, {}), true);
        ASSERT_TRUE(reply) << "installed stub " << id;
        EXPECT_EQ(reply->Bytes(), le32(100 + id)) << "installed stub " << id;
    }
    // Asking again for made[0] finds its existing stub, so this is a number in use and installing
    // another stub on it must fail.
    const int held = stubOn(pair.server, &made[0], "Thing")->GetId();
    EXPECT_THROW(pair.server->InstallStub(std::make_shared<FakeStub>(held, &installed[0], echo())), std::logic_error);
    EXPECT_EQ(pair.server->FindStub(&made[0], "Thing")->GetId(), held) << "a refused stub replaces nothing";
    pair.client->Close();
}

TEST(Loopback, ReleasesDropAStubWhenItsCountReaches0) {
    auto pair = LoopbackConnection::MakePair();
    pair.server->SetRecording(true);
    int object;
    auto stub = stubOn(pair.server, &object, "Thing");
    // The result is discarded, but the call still raises the count from 1 to 2; dropping a pointer
    // does not release a reference.
    stubOn(pair.server, &object, "Thing");
    std::weak_ptr<IStub> watch = stub;
    const int id = stub->GetId();
    // Takes the count from 2 to 1, so the stub stays in the table.
    pair.server->DecreaseStubReferenceCount(stub, 1, "Thing");
    EXPECT_EQ(pair.server->GetStub(id), stub) << "one reference left";
    pair.server->DecreaseStubReferenceCount(stub, 1, "Thing");
    // The test's own pointer must go first, or `watch` would stay alive whatever the table did.
    stub.reset();
    EXPECT_TRUE(watch.expired()) << "dropped, and with it its hold on the connection";
    EXPECT_EQ(pair.server->GetStub(id), nullptr);
    // With the table empty no cycle is left, so this test needs no Close.
    EXPECT_EQ(pair.server->StubCount(), 0u);
    const Journal journal = pair.server->GetJournal();
    ASSERT_EQ(journal.releases.size(), 2u);
    EXPECT_EQ(journal.releases[1].interfaceName, "Thing");
    EXPECT_EQ(journal.releases[1].remaining, 0);
}

TEST(Loopback, ProxiesAreHeldWeaklyAndCountedWhenHandedOutAgain) {
    auto pair = LoopbackConnection::MakePair();
    int made = 0;
    // Counts its runs, which tells a proxy made anew from one found in the table.
    auto factory = [&] {
        ++made;
        return std::make_shared<FakeProxy>();
    };
    auto p = pair.client->GetOrCreateProxy(5, factory);
    auto q = pair.client->GetOrCreateProxy(5, factory);
    EXPECT_EQ(p, q);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(static_cast<FakeProxy&>(*p).count, 2);
    EXPECT_EQ(pair.client->LiveProxyCount(), 1u);
    // Both pointers have to go. The table holds no ownership, so the proxy dies with the second
    // reset and the number 5 becomes free for a new one.
    p.reset();
    q.reset();
    EXPECT_EQ(pair.client->LiveProxyCount(), 0u);
    auto fresh = pair.client->GetOrCreateProxy(5, factory);
    EXPECT_EQ(made, 2) << "a gone proxy is made anew";
    // Called while `fresh` is alive. Removing the entry here would let the next request make a
    // second proxy for the same object.
    pair.client->RemoveProxy(5);
    EXPECT_EQ(pair.client->GetOrCreateProxy(5, factory), fresh) << "RemoveProxy keeps a live proxy";
    pair.client->Close();
}

TEST(Loopback, AProxyDestroyedInsideTheTablesCallsBackSafely) {
    auto pair = LoopbackConnection::MakePair();
    auto connection = pair.client;
    // The outer lambda runs during this call and may capture by reference; the inner one outlives
    // it inside the proxy and so copies the pointer. That copy makes no cycle, because the
    // connection holds the proxy weakly.
    auto proxy = connection->GetOrCreateProxy(3, [&] {
        return std::make_shared<FakeProxy>([connection] { connection->RemoveProxy(3); });
    });
    proxy.reset();  // its destructor reaches back into the connection
    // The reset above ran the destructor, the hook and RemoveProxy(3) in turn, and the call has to
    // come back with the entry gone.
    EXPECT_EQ(connection->LiveProxyCount(), 0u);
    connection->Close();
}

TEST(Loopback, ClosingOrDroppingTheClientBreaksTheCyclesOfStubs) {
    // The counter is shared by all fake stubs and has risen in other tests, so it is set back
    // before counting here.
    FakeStub::destroyed = 0;
    {
        auto pair = LoopbackConnection::MakePair();
        int a, b;
        // Neither returned pointer is kept, so each stub lives on through its connection's table,
        // which in turn it holds on to.
        stubOn(pair.server, &a, "Server");
        stubOn(pair.client, &b, "Callback");
        // Closing one side clears both tables: one stub on the server and one on the client make
        // 2.
        pair.client->Close();
        EXPECT_EQ(FakeStub::destroyed, 2);
        EXPECT_TRUE(pair.server->IsClosed());
    }
    std::weak_ptr<LoopbackConnection> server;
    {
        // This pair is not closed. Its server connection and stub hold each other, so leaving the
        // scope frees them only if the departing client closes the server side.
        auto pair = LoopbackConnection::MakePair();
        server = pair.server;
        int a;
        stubOn(pair.server, &a, "Server");
    }
    // Two from the closed pair and one from the dropped pair.
    EXPECT_EQ(FakeStub::destroyed, 3) << "the client going away closes the server side";
    EXPECT_TRUE(server.expired());
}

TEST(Loopback, NestedCallsOnOneThread) {
    auto pair = LoopbackConnection::MakePair();
    int clientObject, serverObject;
    auto callback = stubOn(pair.client, &clientObject, "Callback");
    const int callbackId = callback->GetId();
    // Captured weakly because the answer is stored in a stub that this same server's table holds;
    // a strong copy would be one more reference from the server to itself.
    std::weak_ptr<LoopbackConnection> server = pair.server;
    auto root = stubOn(pair.server, &serverObject, "Server", [server, callbackId](auto req, auto conn) {
        // While the client waits, call the client back and answer with what it said.
        auto nested = server.lock()->Send(request(callbackId, {42}), true);
        conn->Free(req);
        auto reply = conn->Allocate(1);
        reply->Write(nested->Read(1), 1);
        return reply;
    });
    // The whole path: client to root stub, server back to the callback with 42, the echo to the
    // server, and one byte to the client. The second Send runs inside the first, so a connection
    // must accept a call while another is still open.
    auto reply = pair.client->Send(request(root->GetId(), {}), true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), (Bytes{42}));
    pair.client->Close();
}

// The bytes of each journaled stream; nullopt where the entry is empty.
std::vector<std::optional<Bytes>> contents(const std::vector<std::shared_ptr<const ByteStream>>& streams) {
    std::vector<std::optional<Bytes>> out;
    // A null pointer and a stream of zero bytes stay distinct: the first becomes nullopt, the
    // second an empty Bytes.
    for (const auto& stream : streams) out.push_back(stream ? std::optional<Bytes>(stream->Bytes()) : std::nullopt);
    return out;
}

// A sends A; while answering it the server calls the client back, and the callback sends B before
// A is answered. Then C, a request whose reply is refused (shorter than it was allocated), and D.
TEST(Loopback, TheJournalAnswersEachRequestInItsOwnEntry) {
    auto pair = LoopbackConnection::MakePair();
    std::weak_ptr<LoopbackConnection> client = pair.client, server = pair.server;
    int echoObject, callbackObject, nestingObject, shortObject;
    // Set up in the reverse of the calling order, since each later stub captures the number of the
    // one it calls.
    const int echoId = stubOn(pair.server, &echoObject, "Echo")->GetId();
    const int callbackId =
        stubOn(pair.client, &callbackObject, "Callback", [client, echoId](auto req, auto conn) {
            conn->Free(req);
            conn->Free(client.lock()->Send(request(echoId, {'b'}), true));
            // A reply of zero bytes is complete as it stands and counts as an answer, not as a
            // missing one.
            return conn->Allocate(0);
        })->GetId();
    const int nestingId = stubOn(pair.server, &nestingObject, "Nesting", [server, callbackId](auto req, auto conn) {
        conn->Free(req);
        conn->Free(server.lock()->Send(request(callbackId, {}), true));
        auto reply = conn->Allocate(1);
        reply->Write("a", 1);
        return reply;
    })->GetId();
    const int shortId = stubOn(pair.server, &shortObject, "Short", [](auto req, auto conn) {
        conn->Free(req);
        auto reply = conn->Allocate(2);
        reply->Write("x", 1);
        return reply;
    })->GetId();

    // Recording is on for the client alone, so the server's request to the callback is not among
    // the entries; the five below are those the client sent itself.
    pair.client->SetRecording(true);
    ASSERT_TRUE(pair.client->Send(request(nestingId, {'A'}), true));
    ASSERT_TRUE(pair.client->Send(request(echoId, {'c'}), true));
    // The refused reply throws, yet its request is already in the journal and needs an empty
    // entry, or the reply to 'd' would move up into its place.
    EXPECT_THROW(pair.client->Send(request(shortId, {'R'}), true), std::logic_error);
    ASSERT_TRUE(pair.client->Send(request(echoId, {'d'}), true));

    const Journal journal = pair.client->GetJournal();
    const std::vector<std::optional<Bytes>> sent = {
        concat({le32(nestingId), {'A'}}), concat({le32(echoId), {'b'}}), concat({le32(echoId), {'c'}}),
        concat({le32(shortId), {'R'}}), concat({le32(echoId), {'d'}})};
    EXPECT_EQ(contents(journal.sent), sent);
    // 'b' was answered before 'a', since it was sent from within the first call. Appending replies
    // as they came would start with b, a; the entries have to follow the order of sending.
    const std::vector<std::optional<Bytes>> replies = {Bytes{'a'}, Bytes{'b'}, Bytes{'c'}, std::nullopt, Bytes{'d'}};
    EXPECT_EQ(contents(journal.replies), replies) << "replies[i] answers sent[i]";
    pair.client->Close();
}

// A journal cleared while a request waits for its reply gets no late entry.
TEST(Loopback, AReplyAfterTheJournalWasClearedIsNotJournaled) {
    auto pair = LoopbackConnection::MakePair();
    std::weak_ptr<LoopbackConnection> client = pair.client;
    int object;
    const int id = stubOn(pair.server, &object, "Clearing", [client](auto req, auto conn) {
        conn->Free(req);
        // The request being answered is already journaled at this point. Clearing removes its
        // entry, so its reply must neither be appended nor be written to an index that no longer
        // exists.
        client.lock()->ClearJournal();
        return conn->Allocate(0);
    })->GetId();
    pair.client->SetRecording(true);
    // The sender still gets its reply; only the journal leaves it out.
    ASSERT_TRUE(pair.client->Send(request(id, {}), true));
    const Journal journal = pair.client->GetJournal();
    EXPECT_TRUE(journal.sent.empty());
    EXPECT_TRUE(journal.replies.empty());
    pair.client->Close();
}

TEST(Loopback, CallsFromSeveralThreads) {
    auto pair = LoopbackConnection::MakePair();
    int object;
    auto stub = stubOn(pair.server, &object, "Thing");
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // `t` is copied because the loop goes on changing it while the thread runs; the rest is
        // shared by reference and outlives the joins.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread sends its own number, so a reply that went to the wrong thread would
                // fail the comparison.
                auto reply = pair.client->Send(request(stub->GetId(), {static_cast<std::uint8_t>(t)}), true);
                if (reply && reply->Bytes() == Bytes{static_cast<std::uint8_t>(t)}) ++good;
                // Its address differs from those in other threads but may come back in the next
                // round. The release below must therefore have dropped the old stub, or the lookup
                // would find it again.
                int mine;
                auto s = pair.server->GetOrCreateStub(&mine, "Temp", [&](int id) {
                    // Made without the connection, so these short-lived stubs form no cycle.
                    return std::make_shared<FakeStub>(id, &mine, echo());
                });
                pair.server->DecreaseStubReferenceCount(s, 1, "Temp");
            }
        });
    }
    for (auto& t : threads) t.join();
    // 8 threads with 200 good replies each.
    EXPECT_EQ(good, 1600);
    // The 1600 temporary stubs are gone; the one shared by the threads remains.
    EXPECT_EQ(pair.server->StubCount(), 1u);
    pair.client->Close();
}

TEST(Loopback, ModuleNumbersAreStableAndNot0) {
    auto pair = LoopbackConnection::MakePair();
    const unsigned char pelk = pair.client->GetModuleId("pelk");
    // Both ends must arrive at the same number by themselves, as nothing is exchanged between them
    // here.
    EXPECT_NE(pelk, 0);
    EXPECT_EQ(pair.server->GetModuleId("pelk"), pelk);
    EXPECT_EQ(LoopbackConnection::DefaultModuleId("pelk"), pelk);
    // An explicit number takes the place of the default one on this connection.
    pair.client->SetModuleId("pelk", 2);
    EXPECT_EQ(pair.client->GetModuleId("pelk"), 2);
    pair.client->Close();
}

class TestConnector : public Connector {
public:
    TestConnector() = default;
    ~TestConnector() override = default;
    // Raised once for each client that reaches this connector, so a test can see that the server
    // was told.
    int clients = 0;
    void ClientConnected(std::shared_ptr<ConnectionHandler>) override { ++clients; }
};

TEST(ServiceRegistry, ConnectReachesTheRegisteredServerThroughItsRootStub) {
    auto server = std::make_shared<TestConnector>();
    auto client = std::make_shared<TestConnector>();
    // Nothing is registered under this name, and connecting gives null rather than an exception.
    EXPECT_EQ(client->ConnectImpl("NONE", "", {"none"}), nullptr);

    int implementation;
    std::vector<unsigned> ids;
    // Set before registering, so that the registration found below carries it.
    server->SetProtocolChecksum("0123456789ABCDEF0123456789ABCDEF");
    server->RegisterServerImpl("MOD", false, "Service", &implementation,
                               [&](unsigned id, std::shared_ptr<ConnectionHandler> c) {
                                   // The factory is called for each connection with the number its
                                   // root stub is to take; keeping the numbers shows how often it
                                   // ran and with what.
                                   ids.push_back(id);
                                   return std::make_shared<FakeStub>(static_cast<int>(id), &implementation, echo(), c);
                               },
                               {"mod"});
    const auto registration = ServiceRegistry::Find("MOD");
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->serviceName, "Service");
    EXPECT_EQ(registration->object, &implementation);
    EXPECT_EQ(registration->checksum, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(registration->moduleKeys, std::vector<std::string>{"mod"});

    // Connecting calls the registered factory with 0, tells the server's connector and returns the
    // client end.
    auto connection = client->ConnectImpl("MOD", "", {"mod"});
    ASSERT_TRUE(connection);
    EXPECT_FALSE(connection->IsServer());
    EXPECT_EQ(ids, std::vector<unsigned>{0});
    EXPECT_EQ(server->clients, 1);
    // Object 0 is the root stub just made, so a client can make its first call without having been
    // given a number.
    auto reply = connection->Send(request(0, {1, 2}), true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), (Bytes{1, 2}));

    server->UnregisterServerImpl();
    EXPECT_FALSE(ServiceRegistry::Find("MOD"));
    EXPECT_EQ(client->ConnectImpl("MOD", "", {"mod"}), nullptr);
    // The root stub holds the connection it was made with, so the pair needs closing here as well;
    // Close is called through LoopbackConnection.
    std::static_pointer_cast<LoopbackConnection>(connection)->Close();
}

}  // namespace
