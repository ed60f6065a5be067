// Several threads over the in-process runtime at once: calls on one proxy, references that are
// handed out while others are released, callbacks while the client registers again, and
// connections made and closed. Afterwards no record is written and nothing is left in the tables.
// The last case writes records from several threads at once, as stubs do on whatever thread the
// runtime calls them.
#include "BindingSupport.h"
#include "CatalogFakes.h"

#include <keblog/capture.h>
#include <keblog/keblog.h>
#include <pelk/IMediaCatalog.h>
#include <pelk/MediaCatalogMarshaller.h>
#include <pelk/MediaIteratorMarshaller.h>
#include <pelk/ServerSessionMarshaller.h>
#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using testing::_;
using testing::Return;
using vusk::dravel::quorv::LoopbackConnection;

constexpr int kThreads = 6;

// Runs body(0) to body(threads - 1), each on a thread of its own, all let go at the same moment;
// returns when every one is done.
void together(int threads, const std::function<void(int)>& body) {
    std::atomic<int> waiting{threads};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            body(t);
        });
    }
    for (auto& thread : running) thread.join();
}

// A client and a server over one loopback pair. Once a test has let go of its references, closing
// the pair finds no stub and no proxy left to drop.
class OnePair : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(pair.server->StubCount(), 0u);
        EXPECT_EQ(pair.client->StubCount(), 0u);
        EXPECT_EQ(pair.server->LiveProxyCount(), 0u);
        EXPECT_EQ(pair.client->LiveProxyCount(), 0u);
        pair.client->Close();
        EXPECT_THAT(capture.messages(), testing::IsEmpty());
    }

    // The client's proxy of an object of the server's.
    template <class Marshaller, class Object>
    auto handedToClient(const std::shared_ptr<Object>& object) {
        auto s = pair.server->Allocate(4);
        Marshaller::Encode(s, object, pair.server);
        return Marshaller::Decode(s, pair.client);
    }

    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    keblog::Capture capture;
};

TEST_F(OnePair, PlainCallsOnOneSharedProxy) {
    constexpr int kRounds = 100;
    constexpr int kCalls = kThreads * kRounds;
    auto iterator = std::make_shared<testing::StrictMock<MockMediaIterator>>();
    EXPECT_CALL(*iterator, getNextMedia(_)).Times(kCalls).WillRepeatedly([](Media& media) {
        media = sampleMedia(1);
        return true;
    });
    EXPECT_CALL(*iterator, getMedia()).Times(kCalls).WillRepeatedly(Return(sampleMedia(2)));
    EXPECT_CALL(*iterator, setMedia(_)).Times(kCalls);
    EXPECT_CALL(*iterator, commit()).Times(kCalls).WillRepeatedly(Return(COMMITRESULT_OK));
    std::shared_ptr<IMediaIterator> remote = handedToClient<MediaIteratorMarshaller>(iterator);
    ASSERT_TRUE(remote);

    together(kThreads, [&](int t) {
        for (int i = 0; i < kRounds; ++i) {
            Media next;
            EXPECT_TRUE(remote->getNextMedia(next));
            EXPECT_EQ(next, sampleMedia(1));
            EXPECT_EQ(remote->getMedia(), sampleMedia(2));
            remote->setMedia(sampleMedia(t));
            EXPECT_EQ(remote->commit(), COMMITRESULT_OK);
        }
    });
    remote.reset();
    testing::Mock::VerifyAndClearExpectations(iterator.get());
    EXPECT_EQ(iterator.use_count(), 1) << "the stub let go of the iterator";
}

// The session hands out one iterator; each round takes it and lets it go, so that the client's
// proxy of it goes and comes back while other threads are being handed the same iterator.
TEST_F(OnePair, OpenCatalogWhileIteratorProxiesComeAndGo) {
    constexpr int kRounds = 150;
    constexpr int kSteps = 2;
    auto cursor = std::make_shared<testing::StrictMock<MockMediaIterator>>();
    EXPECT_CALL(*cursor, nextMedia()).Times(kThreads * kRounds * kSteps).WillRepeatedly(Return(true));
    auto session = std::make_shared<FakeServerSession>(nullptr, nullptr);
    session->catalog = cursor;
    std::shared_ptr<IServerSession> remote = handedToClient<ServerSessionMarshaller>(session);
    ASSERT_TRUE(remote);

    together(kThreads, [&](int) {
        for (int i = 0; i < kRounds; ++i) {
            const std::shared_ptr<IMediaIterator> opened = remote->openCatalog();
            ASSERT_TRUE(opened);
            for (int step = 0; step < kSteps; ++step) EXPECT_TRUE(opened->nextMedia());
        }
    });
    remote.reset();
    testing::Mock::VerifyAndClearExpectations(cursor.get());
    EXPECT_EQ(session.use_count(), 1) << "the stubs let go of the session";
    EXPECT_EQ(cursor.use_count(), 2) << "and of the iterator, which only the session and the test hold";
}

// Half of the threads register the client's one callback object again and again, each letting its
// session go before the next; the other threads call the client back through every session that is
// alive. Every callback reaches the client.
TEST_F(OnePair, CallbacksWhileTheClientRegistersItsObjectAgain) {
    constexpr int kRegistering = kThreads / 2;
    constexpr int kRounds = 150;
    auto catalog = std::make_shared<FakeCatalog>();
    auto client = std::make_shared<RecordingClientSession>();
    std::shared_ptr<IMediaCatalog> remote = handedToClient<MediaCatalogMarshaller>(catalog);
    ASSERT_TRUE(remote);

    std::atomic<int> notified{0};
    together(kThreads, [&](int t) {
        for (int i = 0; i < kRounds; ++i) {
            if (t < kRegistering) {
                std::shared_ptr<IServerSession> session = remote->registerClient("again", client);
                EXPECT_TRUE(session);
            } else {
                for (const auto& session : catalog->liveSessions()) {
                    session->notify(CatalogChanges(), {});
                    ++notified;
                }
            }
        }
    });
    EXPECT_EQ(catalog->names.size(), static_cast<std::size_t>(kRegistering * kRounds));
    EXPECT_EQ(client->catalogChanges, notified.load());
    EXPECT_EQ(client->specialMedia.size(), static_cast<std::size_t>(notified.load()));
    EXPECT_TRUE(catalog->liveSessions().empty());
    EXPECT_EQ(client.use_count(), 1) << "the server released the client's object";
    remote.reset();
    EXPECT_EQ(catalog.use_count(), 1);
}

class ThroughTheConnector : public PublishedCatalog {};

// Each thread connects, registers its callback object, calls the session and lets everything go,
// round after round. With the session go the server's proxy and the client's stub; with the
// catalog the connection closes.
TEST_F(ThroughTheConnector, ClientsConnectAndRegisterAtTheSameTime) {
    constexpr int kRounds = 40;
    keblog::Capture capture;
    std::vector<std::shared_ptr<RecordingClientSession>> clients;
    for (int t = 0; t < kThreads; ++t) clients.push_back(std::make_shared<RecordingClientSession>());

    together(kThreads, [&](int t) {
        for (int i = 0; i < kRounds; ++i) {
            std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
            const std::weak_ptr<LoopbackConnection> connection = connectionOf(catalog);
            ASSERT_FALSE(connection.expired());
            std::shared_ptr<IServerSession> session = catalog->registerClient("thread " + std::to_string(t), clients[t]);
            ASSERT_TRUE(session);
            EXPECT_FALSE(session->isMediacatalogFull());
            session.reset();
            EXPECT_EQ(connection.lock()->StubCount(), 0u) << "the server released the client's object";
            EXPECT_EQ(connection.lock()->LiveProxyCount(), 1u) << "only the catalog is left";
            catalog.reset();
            EXPECT_TRUE(connection.expired()) << "the pair closed";
        }
    });
    EXPECT_EQ(server->names.size(), static_cast<std::size_t>(kThreads * kRounds));
    EXPECT_TRUE(server->liveSessions().empty());
    for (const auto& client : clients) EXPECT_EQ(client.use_count(), 1);
    EXPECT_THAT(capture.messages(), testing::IsEmpty());
}

// Each thread's records, fatal and trace, reach the capture whole and in the thread's order.
TEST(Logging, RecordsFromSeveralThreadsAtOnce) {
    constexpr int kRecords = 200;
    keblog::Capture capture;
    keblog::SetTraceLevel(2);
    together(kThreads, [](int t) {
        for (int i = 0; i < kRecords; ++i) {
            keb_zem_log("f.cpp", t, "ns::f", "PELK", keb_zem_fatal(1, 11504, "record %d", i));
            if (trace_enabled(2)) keb_trc_log("f.cpp", t, "ns::f", "PELK", keb_trc_msg("trace"));
        }
    });
    keblog::SetTraceLevel(-1);
    const std::vector<keblog::Record> records = capture.records();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(2 * kThreads * kRecords));
    std::vector<int> seen(kThreads, 0);  // each thread's records so far, by the line it wrote
    for (const keblog::Record& record : records) {
        ASSERT_TRUE(record.line >= 0 && record.line < kThreads) << record.line;
        const int n = seen[record.line]++;
        if (n % 2 == 0) {
            EXPECT_EQ(record.kind, keblog::Record::Kind::Fatal);
            EXPECT_EQ(record.message, "record " + std::to_string(n / 2));
        } else {
            EXPECT_EQ(record.kind, keblog::Record::Kind::Trace);
            EXPECT_EQ(record.message, "trace");
        }
    }
}

}  // namespace
