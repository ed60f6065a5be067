// The server session binding: every method from the client's proxy to the server's
// implementation and back over the loopback pair, the exact requests and replies against a mocked
// connection, the iterators it opens and the engine media list client it hands over.
#include "BindingSupport.h"
#include "EngineMediaListClientProxy.h"
#include "MediaIteratorProxy.h"
#include "MockConnection.h"
#include "RecordChecks.h"
#include "ServerSessionProxy.h"
#include "ServerSessionStub.h"
#include "TestSupport.h"

#include <pelk/IEngineMediaListClient.h>
#include <pelk/IServerSession.h>
#include <pelk/MediaFormat.h>
#include <pelk/ParameterDetail.h>
#include <pelk/ReadResult.h>
#include <pelk/ServerSessionMarshaller.h>

#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using testing::_;
using testing::Return;
using testing::SaveArg;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;

// Drives the server session binding in three settings: both ends over a loopback pair, the proxy
// alone against a mocked connection, and the stub alone against one. A single table describes each
// session method with its number, the expectation on the implementation and the client's call, and
// it serves both the end-to-end run and the lost-connection run. The loopback tests read the
// journals of the two ends to check exact bytes, releases and freed streams. Several of them
// follow lifetimes: an object handed over as a reference is held by a stub on its own side until
// the other side drops its proxy and the release message arrives. Mock expectations keep copies of
// what they return, so they are cleared before a test checks that an object has gone.
class MockServerSession : public IServerSession {
public:
    MOCK_METHOD(void, unregisterClient, (), (override));
    MOCK_METHOD(MediaFormatList, getMediaFormats, (int, int, int, int), (override));
    MOCK_METHOD(SpecialMediaIds, getAvailableSpecialMedia, (), (override));
    MOCK_METHOD(Media, getSpecialMedia, (SpecialMediaId), (override));
    MOCK_METHOD(void, setSpecialMedia, (SpecialMediaId, const Media&), (override));
    MOCK_METHOD(bool, writeSpecialMedia, (const std::string&), (override));
    MOCK_METHOD(ReadResultList, readSpecialMedia, (const std::string&), (override));
    MOCK_METHOD(std::shared_ptr<IMediaIterator>, openCatalog, (), (override));
    MOCK_METHOD(void, closeCatalog, (bool), (override));
    MOCK_METHOD(bool, writeCatalogInPreKiroFormat, (const std::string&), (override));
    MOCK_METHOD(ReadMpackResult, readMediaPack, (const std::string&), (override));
    MOCK_METHOD(bool, writeMediaPack, (const std::string&, const MediaIds&, const std::string&), (override));
    MOCK_METHOD(bool, isMediaEditAllowed, (), (override));
    MOCK_METHOD(void, setMediaEditAllowed, (bool), (override));
    MOCK_METHOD(bool, isMpackExportAllowed, (), (override));
    MOCK_METHOD(void, setMpackExportAllowed, (bool), (override));
    MOCK_METHOD(bool, writeCatalog, (const std::string&), (override));
    MOCK_METHOD(ReadResultList, readCatalog, (const std::string&, bool), (override));
    MOCK_METHOD(bool, isMediacatalogFull, (), (override));
    MOCK_METHOD(Media, getDefaultMedia, (), (override));
    MOCK_METHOD(ParameterDetails, getParameterDetails, (), (override));
    MOCK_METHOD(MediaList, getEngineMediaList, (), (override));
    MOCK_METHOD(void, setEngineMediaList, (const MediaList&), (override));
    MOCK_METHOD(void, registerEngineMediaListClient, (std::shared_ptr<IEngineMediaListClient>), (override));
};

class MockEngineMediaListClient : public IEngineMediaListClient {
public:
    MOCK_METHOD(void, engineMediaListChanged, (const MediaList&), (override));
};

// One entry with its fields filled and one left at its defaults, so both kinds are carried in one
// list. Each call builds equal values, which lets the same function supply the mock's result and
// the value expected at the client.
MediaFormatList formats() {
    MediaFormat a4;
    a4.setId(FORMATID_FORMAT_A4);
    a4.setWidth(210);
    a4.setLength(297);
    // The value 9 is cast in to show that a region without a matching enumerator passes through
    // unchanged.
    a4.setRegionList({REGION_ASIA, static_cast<Region>(9)});
    a4.setName("A4");
    a4.setImperialName("8.3 x 11.7");
    return {a4, MediaFormat()};
}

ReadResultList readResults() {
    ReadResult syntax;
    syntax.setError(READERROR_SYNTAX_ERROR);
    // A negative line number shows that the sign survives the trip.
    syntax.setLine(-12);
    syntax.setMessage("unclosed <media>");
    return {syntax, ReadResult()};
}

ParameterDetails parameterDetails() {
    ParameterDetail gloss;
    gloss.setKey("gloss");
    gloss.setGroup("surface");
    gloss.setParameterType(PARAMETERTYPE_ENUM);
    gloss.setRange(rangeOf(1, 9));
    // The empty string in the middle has to keep its place: a codec that skipped it would deliver
    // two values instead of three.
    gloss.setEnumValues({"low", "", "high"});
    gloss.setVisible(true);
    gloss.setCritical(true);
    gloss.setScope(SCOPETYPE_PRINT_MODE);
    gloss.setDefaultvalue("low");
    return {gloss, ParameterDetail()};
}

using SessionCase = MethodCase<IServerSession, MockServerSession>;

// The objects that travel as references in the table's calls.
struct References {
    // Nice mocks, since calls on these objects are not what the table checks; they are here to be
    // passed across.
    std::shared_ptr<IMediaIterator> iterator = std::make_shared<testing::NiceMock<MockMediaIterator>>();
    std::shared_ptr<IEngineMediaListClient> listener = std::make_shared<testing::NiceMock<MockEngineMediaListClient>>();
    // Filled in by the table's openCatalog call. It holds a proxy, so it cannot be compared with
    // the iterator directly, and the tests compare the object numbers instead.
    std::shared_ptr<IMediaIterator> opened;              // what the client got from openCatalog
    std::shared_ptr<IEngineMediaListClient> registered;  // what the server's implementation was given
};

// All 24 methods in declaration order, each with arguments and a result that its neighbours do
// not share, values outside their enumerations among them.
std::vector<SessionCase> sessionMethods(References& r) {
    // The explicit length keeps the zero byte inside the string: six characters, the zero and two
    // more make 9, where a plain literal would end after "/media". The path is copied into the
    // lambdas because they outlive this function, while r is captured by reference and must
    // outlive the returned table. The numbers run from 8 to 31 without a gap, and the flag after
    // each tells whether the method returns a result.
    const std::string path("/media\0/x", 9);
    return {
        {"unregisterClient", 8, false, [](MockServerSession& m) { EXPECT_CALL(m, unregisterClient()); },
         [](IServerSession& s, const ResultCheck&) { s.unregisterClient(); }},
        {"getMediaFormats", 9, true,
         [](MockServerSession& m) { EXPECT_CALL(m, getMediaFormats(1, -2, INT_MAX, INT_MIN)).WillOnce(Return(formats())); },
         [](IServerSession& s, const ResultCheck& check) { check(s.getMediaFormats(1, -2, INT_MAX, INT_MIN), formats()); }},
        {"getAvailableSpecialMedia", 10, true,
         [](MockServerSession& m) {
             // The second id, -3, has no enumerator. It must come back as -3 and not be replaced
             // by a known value.
             EXPECT_CALL(m, getAvailableSpecialMedia())
                 .WillOnce(Return(SpecialMediaIds{SPECIALMEDIAID_BANNER, static_cast<SpecialMediaId>(-3)}));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.getAvailableSpecialMedia(), SpecialMediaIds{SPECIALMEDIAID_BANNER, static_cast<SpecialMediaId>(-3)});
         }},
        {"getSpecialMedia", 11, true,
         [](MockServerSession& m) {
             EXPECT_CALL(m, getSpecialMedia(SPECIALMEDIAID_WHITE_SHEET_TEST)).WillOnce(Return(sampleMedia(11)));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.getSpecialMedia(SPECIALMEDIAID_WHITE_SHEET_TEST), sampleMedia(11));
         }},
        {"setSpecialMedia", 12, false,
         [](MockServerSession& m) { EXPECT_CALL(m, setSpecialMedia(static_cast<SpecialMediaId>(42), sampleMedia(12))); },
         [](IServerSession& s, const ResultCheck&) { s.setSpecialMedia(static_cast<SpecialMediaId>(42), sampleMedia(12)); }},
        {"writeSpecialMedia", 13, true,
         [path](MockServerSession& m) { EXPECT_CALL(m, writeSpecialMedia(path)).WillOnce(Return(true)); },
         [path](IServerSession& s, const ResultCheck& check) { check(s.writeSpecialMedia(path), true); }},
        {"readSpecialMedia", 14, true,
         [](MockServerSession& m) { EXPECT_CALL(m, readSpecialMedia("")).WillOnce(Return(readResults())); },
         [](IServerSession& s, const ResultCheck& check) { check(s.readSpecialMedia(""), readResults()); }},
        {"openCatalog", 15, true, [&r](MockServerSession& m) { EXPECT_CALL(m, openCatalog()).WillOnce(Return(r.iterator)); },
         [&r](IServerSession& s, const ResultCheck& check) {
             r.opened = s.openCatalog();
             // The table also runs against a lost connection, where no reply exists to decode and
             // the reference stays empty, so the proxy type is checked just for an answered call.
             if (check.answered()) {
                 EXPECT_NE(std::dynamic_pointer_cast<MediaIteratorProxy>(r.opened), nullptr);
             }
         }},
        {"closeCatalog", 16, false, [](MockServerSession& m) { EXPECT_CALL(m, closeCatalog(true)); },
         [](IServerSession& s, const ResultCheck&) { s.closeCatalog(true); }},
        {"writeCatalogInPreKiroFormat", 17, true,
         [](MockServerSession& m) { EXPECT_CALL(m, writeCatalogInPreKiroFormat("pre")).WillOnce(Return(true)); },
         [](IServerSession& s, const ResultCheck& check) { check(s.writeCatalogInPreKiroFormat("pre"), true); }},
        {"readMediaPack", 18, true,
         [](MockServerSession& m) {
             // 77 stands outside the enumerators in use here and has to reach the client as the
             // same number.
             EXPECT_CALL(m, readMediaPack("pack.mpk")).WillOnce(Return(static_cast<ReadMpackResult>(77)));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.readMediaPack("pack.mpk"), static_cast<ReadMpackResult>(77));
         }},
        {"writeMediaPack", 19, true,
         [](MockServerSession& m) {
             // Two strings surround the id list, so a wrong length or count in one would shift
             // what follows. The ids cover a positive, a negative and a zero value, and the last
             // string has a zero byte between its two letters.
             EXPECT_CALL(m, writeMediaPack("out", MediaIds{5, -6, 0}, std::string("n\0m", 3))).WillOnce(Return(true));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.writeMediaPack("out", MediaIds{5, -6, 0}, std::string("n\0m", 3)), true);
         }},
        {"isMediaEditAllowed", 20, true, [](MockServerSession& m) { EXPECT_CALL(m, isMediaEditAllowed()).WillOnce(Return(true)); },
         [](IServerSession& s, const ResultCheck& check) { check(s.isMediaEditAllowed(), true); }},
        {"setMediaEditAllowed", 21, false, [](MockServerSession& m) { EXPECT_CALL(m, setMediaEditAllowed(false)); },
         [](IServerSession& s, const ResultCheck&) { s.setMediaEditAllowed(false); }},
        {"isMpackExportAllowed", 22, true,
         [](MockServerSession& m) { EXPECT_CALL(m, isMpackExportAllowed()).WillOnce(Return(true)); },
         [](IServerSession& s, const ResultCheck& check) { check(s.isMpackExportAllowed(), true); }},
        {"setMpackExportAllowed", 23, false, [](MockServerSession& m) { EXPECT_CALL(m, setMpackExportAllowed(true)); },
         [](IServerSession& s, const ResultCheck&) { s.setMpackExportAllowed(true); }},
        {"writeCatalog", 24, true, [](MockServerSession& m) { EXPECT_CALL(m, writeCatalog("catalog")).WillOnce(Return(true)); },
         [](IServerSession& s, const ResultCheck& check) { check(s.writeCatalog("catalog"), true); }},
        {"readCatalog", 25, true,
         [](MockServerSession& m) {
             // Just the first of the two sample results, so this answer differs from the one
             // readSpecialMedia gives.
             EXPECT_CALL(m, readCatalog("catalog", true)).WillOnce(Return(ReadResultList{readResults()[0]}));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.readCatalog("catalog", true), ReadResultList{readResults()[0]});
         }},
        {"isMediacatalogFull", 26, true, [](MockServerSession& m) { EXPECT_CALL(m, isMediacatalogFull()).WillOnce(Return(true)); },
         [](IServerSession& s, const ResultCheck& check) { check(s.isMediacatalogFull(), true); }},
        {"getDefaultMedia", 27, true,
         [](MockServerSession& m) { EXPECT_CALL(m, getDefaultMedia()).WillOnce(Return(sampleMedia(27))); },
         [](IServerSession& s, const ResultCheck& check) { check(s.getDefaultMedia(), sampleMedia(27)); }},
        {"getParameterDetails", 28, true,
         [](MockServerSession& m) { EXPECT_CALL(m, getParameterDetails()).WillOnce(Return(parameterDetails())); },
         [](IServerSession& s, const ResultCheck& check) { check(s.getParameterDetails(), parameterDetails()); }},
        {"getEngineMediaList", 29, true,
         [](MockServerSession& m) {
             // A default record between two filled ones shows that an element with nothing set
             // does not shift the one after it.
             EXPECT_CALL(m, getEngineMediaList()).WillOnce(Return(MediaList{sampleMedia(1), Media(), sampleMedia(2)}));
         },
         [](IServerSession& s, const ResultCheck& check) {
             check(s.getEngineMediaList(), MediaList{sampleMedia(1), Media(), sampleMedia(2)});
         }},
        {"setEngineMediaList", 30, false,
         [](MockServerSession& m) { EXPECT_CALL(m, setEngineMediaList(MediaList{sampleMedia(30)})); },
         [](IServerSession& s, const ResultCheck&) { s.setEngineMediaList({sampleMedia(30)}); }},
        {"registerEngineMediaListClient", 31, false,
         [&r](MockServerSession& m) { EXPECT_CALL(m, registerEngineMediaListClient(_)).WillOnce(SaveArg<0>(&r.registered)); },
         [&r](IServerSession& s, const ResultCheck&) { s.registerEngineMediaListClient(r.listener); }},
    };
}

// The module byte that the loopback connection puts into requests for this module. The tests on a
// mocked connection pass 7 instead.
const std::uint8_t kModule = LoopbackConnection::DefaultModuleId("pelk");

// Builds the 9 bytes that open each request: 4 for the object number, 1 for the module and 4 for
// the method number. Arguments follow directly after them.
Bytes header(int object, int method, std::uint8_t module = kModule) {
    return concat({le32(object), {module}, le32(method)});
}

// --- end to end ------------------------------------------------------------------------------

class ServerSessionOverLoopback
    : public BindingOverLoopback<ServerSessionMarshaller, IServerSession, MockServerSession> {
protected:
    ServerSessionOverLoopback() : BindingOverLoopback("ServerSession") {}

    // The kept references are proxies with releases of their own to send, so they are dropped
    // before the base class takes down its part.
    void TearDown() override {
        references.opened.reset();
        references.registered.reset();
        BindingOverLoopback::TearDown();
    }

    References references;
};

TEST_F(ServerSessionOverLoopback, EveryMethodReachesItsImplementationWithItsArgumentsAndBringsItsResultBack) {
    expectEachCallCarried(sessionMethods(references), *remote, *implementation, pair, id, capture);

    // The references arrived as the objects of the other side.
    const auto iteratorStub = stubOf(pair.server, references.iterator, "MediaIterator");
    ASSERT_TRUE(iteratorStub);
    // The iterator travels from server to client, so its stub lives on the server and its proxy on
    // the client, and both must carry the same number.
    EXPECT_EQ(std::dynamic_pointer_cast<MediaIteratorProxy>(references.opened)->GetId(), iteratorStub->GetId());
    // The listener goes the other way: the client holds the stub and the server's implementation
    // receives the proxy.
    const auto listenerStub = stubOf(pair.client, references.listener, "EngineMediaListClient");
    ASSERT_TRUE(listenerStub);
    const auto listenerProxy = std::dynamic_pointer_cast<EngineMediaListClientProxy>(references.registered);
    ASSERT_TRUE(listenerProxy);
    EXPECT_EQ(listenerProxy->GetId(), listenerStub->GetId());
}

TEST_F(ServerSessionOverLoopback, AfterALostConnectionNoResultReadsAsSuccess) {
    pair.client->SetQuiet(true);
    pair.client->Close();
    // A lost call must return a value that reads as a failure, because the caller sees just the
    // result and not the log record.
    EXPECT_EQ(remote->readMediaPack("/pack"), READMPACKRESULT_UNABLE_TO_LOAD) << "not imported";
    // An empty list would mean that the catalog was read without problems, so a lost call returns
    // a list that reports one.
    EXPECT_EQ(remote->readCatalog("/catalog", true), lostReadResults()) << "not read without a problem";
    EXPECT_EQ(remote->readSpecialMedia("/special"), lostReadResults());
    EXPECT_FALSE(remote->writeCatalog("/catalog")) << "not written";
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{lostConnectionMessage("ServerSession", "readMediaPack"),
                                                            lostConnectionMessage("ServerSession", "readCatalog"),
                                                            lostConnectionMessage("ServerSession", "readSpecialMedia"),
                                                            lostConnectionMessage("ServerSession", "writeCatalog")}))
        << "the record is as it was";
}

TEST_F(ServerSessionOverLoopback, OpenCatalogGivesOneNumberPerIteratorWhileItsStubLives) {
    auto iterator = std::make_shared<testing::NiceMock<MockMediaIterator>>();
    auto other = std::make_shared<testing::NiceMock<MockMediaIterator>>();
    // Watches the iterator without keeping it alive, so the end of the test can tell when the stub
    // has let go.
    std::weak_ptr<MockMediaIterator> watch = iterator;
    // The same object twice and then another one: the first two calls should share a number and a
    // proxy, the third should not.
    EXPECT_CALL(*implementation, openCatalog())
        .WillOnce(Return(iterator))
        .WillOnce(Return(iterator))
        .WillOnce(Return(other));
    auto first = remote->openCatalog();
    auto second = remote->openCatalog();
    auto third = remote->openCatalog();
    // The expectation's actions hold copies of the iterator. Unless they are cleared here, the
    // iterator would outlive its stub and the weak pointer would not expire.
    testing::Mock::VerifyAndClearExpectations(implementation.get());

    const int number = stubOf(pair.server, std::shared_ptr<IMediaIterator>(iterator), "MediaIterator")->GetId();
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.replies.size(), 3u);
    EXPECT_EQ(client.replies[0]->Bytes(), le32(number));
    EXPECT_EQ(client.replies[1]->Bytes(), le32(number));
    EXPECT_NE(client.replies[2]->Bytes(), le32(number)) << "another object, another number";
    EXPECT_EQ(first, second) << "one proxy for one number";
    EXPECT_NE(first, third);

    // The proxy goes with the client's last reference and passes on both counts; the stub and its
    // hold on the iterator go with it.
    pair.client->ClearJournal();
    // With the test's own reference gone, the iterator is kept alive by its stub on the server.
    iterator.reset();
    first.reset();
    // Both variables share one proxy, so dropping the first of them must not send a release yet.
    EXPECT_TRUE(pair.client->GetJournal().sent.empty());
    second.reset();
    const Journal released = pair.client->GetJournal();
    ASSERT_EQ(released.sent.size(), 1u);
    // The number went out in two replies, so the stub counts two references. The single proxy
    // gives both back in one message of 13 bytes: the header with the iterator's release number
    // 43, then the count 2.
    EXPECT_EQ(released.sent[0]->Bytes(), concat({header(number, 43), le32(2)}));
    EXPECT_EQ(released.removedProxies, std::vector<int>{number});
    const Journal server = pair.server->GetJournal();
    ASSERT_FALSE(server.releases.empty());
    EXPECT_EQ(server.releases.back().interfaceName, "MediaIterator");
    EXPECT_EQ(server.releases.back().remaining, 0);
    // The remaining count of 0 removes the stub, and with it the last reference to the iterator.
    // The third proxy is still alive and has its own stub.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(ServerSessionOverLoopback, AnEngineMediaListClientHandedOverCanBeCalledBackAlsoWhileTheClientWaits) {
    // A strict mock fails on a callback that no expectation covers, so a notification that arrives
    // twice would show.
    auto listener = std::make_shared<testing::StrictMock<MockEngineMediaListClient>>();
    std::weak_ptr<MockEngineMediaListClient> watch = listener;
    std::shared_ptr<IEngineMediaListClient> registered;
    EXPECT_CALL(*implementation, registerEngineMediaListClient(_)).WillOnce(SaveArg<0>(&registered));
    remote->registerEngineMediaListClient(listener);
    ASSERT_TRUE(registered);
    const int number = stubOf(pair.client, std::shared_ptr<IEngineMediaListClient>(listener), "EngineMediaListClient")->GetId();
    // The listener travels as nothing but its stub's number: 9 header bytes and 4 for the
    // argument.
    EXPECT_EQ(pair.client->GetJournal().sent.at(0)->Bytes(), concat({header(id, 31), le32(number)}));

    // Straight from the server.
    EXPECT_CALL(*listener, engineMediaListChanged(MediaList{sampleMedia(1)}));
    // The server calls its proxy as if it were a local object; the request runs to the client and
    // its stub passes the list on to the listener.
    registered->engineMediaListChanged({sampleMedia(1)});
    testing::Mock::VerifyAndClearExpectations(listener.get());

    // From inside a call of the client's, which waits for its reply meanwhile.
    const MediaList list{sampleMedia(2), Media()};
    bool calledBack = false;
    EXPECT_CALL(*listener, engineMediaListChanged(list)).WillOnce([&](const MediaList&) { calledBack = true; });
    // Runs on the server while the client is blocked in getEngineMediaList. The client has to
    // serve the incoming callback during that wait, or both sides would wait for each other.
    EXPECT_CALL(*implementation, getEngineMediaList()).WillOnce([&] {
        registered->engineMediaListChanged(list);
        EXPECT_TRUE(calledBack) << "the client's object answered before the server's call returned";
        return list;
    });
    EXPECT_EQ(remote->getEngineMediaList(), list);
    EXPECT_TRUE(calledBack);

    // The server lets go: the client's stub is released and with it the client's object.
    pair.client->ClearJournal();
    testing::Mock::VerifyAndClearExpectations(listener.get());
    // The test gives up its own reference, so what keeps the object alive now is the client's
    // stub.
    listener.reset();
    EXPECT_FALSE(watch.expired()) << "the client's stub holds its object";
    // Drops the server's last reference to the proxy, which sends the release to the client.
    registered.reset();
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.releases.size(), 1u);
    EXPECT_EQ(client.releases[0].stubId, number);
    EXPECT_EQ(client.releases[0].count, 1);
    EXPECT_EQ(client.releases[0].interfaceName, "EngineMediaListClient");
    EXPECT_EQ(client.releases[0].remaining, 0);
    // The release comes from the server this time and uses 32, the release number of this
    // interface. The listener was handed over once, so the count is 1.
    EXPECT_EQ(pair.server->GetJournal().sent.back()->Bytes(), concat({header(number, 32), le32(1)}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(ServerSessionOverLoopback, EmptyReferencesArriveEmptyWithTheDecodersRecord) {
    EXPECT_CALL(*implementation, openCatalog()).WillOnce(Return(nullptr));
    // The implementation is still called, with an empty reference: a failed decode of the argument
    // does not stop the request.
    EXPECT_CALL(*implementation, registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient>()));
    EXPECT_EQ(remote->openCatalog(), nullptr);
    remote->registerEngineMediaListClient(nullptr);

    const auto records = capture.records();
    // The first record comes from the client decoding the reply, the second from the server
    // decoding the request. Encoding an empty reference adds none.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, "Failed to decode MediaIterator");
    EXPECT_EQ(records[0].function, "vusk::iface::pelk::MediaIteratorMarshaller::Decode");
    EXPECT_EQ(records[1].message, "Failed to decode EngineMediaListClient");
    EXPECT_EQ(records[1].function, "vusk::iface::pelk::EngineMediaListClientMarshaller::Decode");
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.replies.size(), 2u);
    EXPECT_EQ(client.replies[0]->Size(), 4u);
    // An empty reference takes as much room as a real one: 9 header bytes and a four-byte number
    // make 13.
    EXPECT_EQ(client.sent[1]->Size(), 13u);
    EXPECT_EQ(pair.client->StubCount(), 0u) << "no stub over no object";
}

TEST_F(ServerSessionOverLoopback, DroppingTheSessionReleasesItsStubAndTheImplementation) {
    // 6 is the release number of the session interface, as 43 is for the iterator and 32 for the
    // listener.
    expectDroppingReleases(6);
}

TEST_F(ServerSessionOverLoopback, DamagedRequestsFailInOrderAndReachNoImplementation) {
    // The offsets used below follow from this layout: the header fills bytes 0 to 8, the first
    // string's length is at 9 and its letter at 13, the id count is at 14, the ids are at 18 and
    // 22, and the last string's length is at 26 with two letters after it. That makes 32 bytes.
    const Bytes whole = concat({header(id, 19), wireString("a"), le32(2), le32(5), le32(6), wireString("bc")});
    ASSERT_EQ(whole.size(), 32u);
    // Overwrites bytes in a copy, so the intact request stays available. The part must fit within
    // the 32 bytes, because nothing is appended.
    auto with = [&whole](std::size_t at, const Bytes& part) {
        Bytes damaged = whole;
        std::copy(part.begin(), part.end(), damaged.begin() + static_cast<long>(at));
        return damaged;
    };
    struct Case {
        std::string what;
        Bytes request;
    };
    std::vector<Case> cases;
    // Cuts at each length from 0 to 31, so the request ends once inside or just before every
    // field. The full length of 32 is left out because it is valid.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        cases.push_back({"cut at " + std::to_string(cut), Bytes(whole.begin(), whole.begin() + static_cast<long>(cut))});
    }
    cases.push_back({"length past the end", with(9, le32(1 << 30))});
    cases.push_back({"negative length", with(9, le32(-5))});
    // A list of INT_MAX four-byte ids would take more bytes than a 32-bit size can hold, so the
    // count has to be checked against what is left and not just multiplied.
    cases.push_back({"count past the end", with(14, le32(INT_MAX))});
    // Off by one: the string claims 3 bytes where 2 are left.
    cases.push_back({"second length past the end", with(26, le32(3))});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty journal, so the check below concerns this request alone.
        pair.server->ClearJournal();
        auto request = streamWith(c.request);
        // The failures print to stderr; the text is captured and dropped so that it does not flood
        // the test output.
        testing::internal::CaptureStderr();
        EXPECT_EQ(pair.client->Send(request, true), nullptr);
        testing::internal::GetCapturedStderr();
        // A request shorter than the 9-byte header cannot be assigned to a stub, so no stub takes
        // it or frees it. From 9 bytes on the stub has it and must free it even when reading an
        // argument fails.
        const bool headerWhole = c.request.size() >= 9;
        EXPECT_EQ(pair.server->GetJournal().wasFreed(request), headerWhole) << "the stub frees what it took";
    }
    EXPECT_EQ(capture.size(), 0u) << "a damaged request is no record of the binding's";

    // Set after the loop, so that a damaged request could not have used up this expectation
    // unnoticed.
    EXPECT_CALL(*implementation, writeMediaPack("a", MediaIds{5, 6}, "bc")).WillOnce(Return(true));
    auto reply = pair.client->Send(streamWith(whole), true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), Bytes{1}) << "the stub still serves";
}

// A callback into the client, on the thread that waits for a call, drops the caller's last
// reference to the proxy that made the call: the proxy lives until its call has returned, then
// releases its stub once.
class ProxyDroppedDuringItsOwnCall : public ServerSessionOverLoopback {
protected:
    // Hands the listener to the server first, because the later tests need a way for the server to
    // call back into the client. The expectation is cleared so that each test sets up the
    // implementation from scratch.
    void SetUp() override {
        ServerSessionOverLoopback::SetUp();
        EXPECT_CALL(*implementation, registerEngineMediaListClient(_)).WillOnce(SaveArg<0>(&references.registered));
        remote->registerEngineMediaListClient(listener);
        ASSERT_TRUE(references.registered);
        testing::Mock::VerifyAndClearExpectations(implementation.get());
    }

    // What the server does inside the call: it calls the client back, which runs `drop`.
    void callBackDropping(std::shared_ptr<IMediaIterator>* drop) {
        EXPECT_CALL(*listener, engineMediaListChanged(MediaList{})).WillOnce([this, drop](const MediaList&) {
            // A null argument means the session proxy itself is to be dropped; otherwise the
            // iterator the caller points to is.
            if (drop) drop->reset();
            else remote.reset();
            // The tests clear the journal right before the call, so the one entry is the call's
            // own request. A second one would be a release sent while the proxy is still in use.
            EXPECT_EQ(pair.client->GetJournal().sent.size(), 1u) << "no release while the call waits";
        });
        // Returns after the client has run the callback, so by then the caller's reference is
        // already gone and the implementation can go on to its result.
        references.registered->engineMediaListChanged({});
    }

    // The call's request, then one release of `object`, and nothing else.
    void expectCallThenOneRelease(int method, int object, int releaseNumber) {
        const Journal client = pair.client->GetJournal();
        ASSERT_EQ(client.sent.size(), 2u);
        const Bytes call = client.sent[0]->Bytes();
        // Compares just the first 9 bytes, because the arguments differ from method to method.
        EXPECT_EQ(Bytes(call.begin(), call.begin() + 9), header(object, method));
        // The object number had been handed out once, so the release gives back a count of 1, and
        // it follows the request instead of overtaking it.
        EXPECT_EQ(client.sent[1]->Bytes(), concat({header(object, releaseNumber), le32(1)}));
        EXPECT_EQ(client.removedProxies, std::vector<int>{object});
        EXPECT_EQ(capture.size(), 0u);
    }

    std::shared_ptr<testing::StrictMock<MockEngineMediaListClient>> listener =
        std::make_shared<testing::StrictMock<MockEngineMediaListClient>>();
};

TEST_F(ProxyDroppedDuringItsOwnCall, AMethodWithAResultDeliversItAndReleasesAfterwards) {
    EXPECT_CALL(*implementation, isMediaEditAllowed()).WillOnce([this] {
        // The client's last reference to the session proxy goes here, before the result exists.
        // The proxy must stay alive to read the reply that follows.
        callBackDropping(nullptr);
        return true;
    });
    pair.client->ClearJournal();
    EXPECT_TRUE(remote->isMediaEditAllowed());
    expectCallThenOneRelease(20, id, 6);
}

TEST_F(ProxyDroppedDuringItsOwnCall, AMethodWithoutResultReleasesAfterwards) {
    // There is no result to bring back, but the client still waits for the method to finish, so
    // the release has to be held back here too.
    EXPECT_CALL(*implementation, setMediaEditAllowed(true)).WillOnce([this](bool) { callBackDropping(nullptr); });
    pair.client->ClearJournal();
    remote->setMediaEditAllowed(true);
    expectCallThenOneRelease(21, id, 6);
}

TEST_F(ProxyDroppedDuringItsOwnCall, GetNextMediaFillsTheCallersRecordAndReleasesAfterwards) {
    auto served = std::make_shared<testing::StrictMock<MockMediaIterator>>();
    EXPECT_CALL(*implementation, openCatalog()).WillOnce(Return(served));
    std::shared_ptr<IMediaIterator> iterator = remote->openCatalog();
    ASSERT_TRUE(iterator);
    const int number = std::dynamic_pointer_cast<MediaIteratorProxy>(iterator)->GetId();
    // Captures the caller's variable by reference, since that is the reference to be dropped. The
    // record is filled after the drop, so its contents have to travel back through a proxy that
    // nobody outside the call holds any more.
    EXPECT_CALL(*served, getNextMedia(_)).WillOnce([this, &iterator](Media& media) {
        callBackDropping(&iterator);
        media = sampleMedia(46);
        return true;
    });
    pair.client->ClearJournal();
    // Belongs to the caller and not to the proxy, so it stays valid after the proxy has gone.
    Media media;
    EXPECT_TRUE(iterator->getNextMedia(media));
    EXPECT_EQ(media, sampleMedia(46));
    EXPECT_EQ(iterator, nullptr);
    // The released object is the iterator: method 46 in the call and 43 in the release. The
    // session proxy is untouched.
    expectCallThenOneRelease(46, number, 43);
}

// --- the proxy against a mocked connection ---------------------------------------------------

using ServerSessionProxyOnMock = ProxyOnMock<ServerSessionProxy>;

TEST_F(ServerSessionProxyOnMock, RequestsAreExactlyTheHeaderAndTheArgumentsInOrder) {
    {
        testing::InSequence order;
        // The proxy asks for exactly the size it will write. Four integers give 9 + 16 = 25; an
        // empty string and a bool give 9 + 4 + 1 = 14; the media pack request gives 32 as laid out
        // in the damaged request test. The release needs 9 + 4 = 13.
        EXPECT_CALL(*connection, Allocate(25));
        EXPECT_CALL(*connection, Allocate(14));
        EXPECT_CALL(*connection, Allocate(32));
        EXPECT_CALL(*connection, Allocate(13));  // the release, when the proxy goes
    }
    connection->replies = {streamWith(le32(0)), streamWith(le32(0)), streamWith({1})};
    // Taken before the calls, so that the freed streams can be compared with the very ones that
    // were handed out.
    const std::vector<std::shared_ptr<ByteStream>> replies(connection->replies.begin(), connection->replies.end());

    EXPECT_TRUE(proxy->getMediaFormats(1, 2, 3, 4).empty());
    EXPECT_TRUE(proxy->readCatalog("", true).empty());
    EXPECT_TRUE(proxy->writeMediaPack("a", MediaIds{5, 6}, "bc"));

    ASSERT_EQ(connection->sent.size(), 3u);
    // The proxy under test has object number 5, and its requests carry module 7.
    EXPECT_EQ(connection->sent[0], concat({header(5, 9, 7), le32(1), le32(2), le32(3), le32(4)}));
    // The empty string is still written as a length of 0, followed by one byte for the bool.
    EXPECT_EQ(connection->sent[1], concat({header(5, 25, 7), le32(0), {1}}));
    EXPECT_EQ(connection->sent[2],
              concat({header(5, 19, 7), wireString("a"), le32(2), le32(5), le32(6), wireString("bc")}));
    // Each reply is freed once, in the order it was received.
    EXPECT_EQ(connection->freed, replies);
    for (const auto& reply : replies) EXPECT_EQ(reply->Remaining(), 0u) << "each reply is read to its end";
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(ServerSessionProxyOnMock, ABoolResultIsTheReplysByte) {
    connection->replies = {streamWith({0}), streamWith({1}), streamWith({2})};
    EXPECT_FALSE(proxy->isMediaEditAllowed());
    EXPECT_TRUE(proxy->isMediaEditAllowed());
    EXPECT_TRUE(proxy->isMediaEditAllowed()) << "any byte but 0 is true";
    // A method without arguments sends the bare header of 9 bytes.
    EXPECT_EQ(connection->sent.at(0), header(5, 20, 7));
}

TEST_F(ServerSessionProxyOnMock, ALostConnectionIsRecordedOnceByEachMethodWithAResult) {
    References references;
    // The listener needs a stub to travel as. The mock supplies one with number 12, so the
    // registering call can write its argument as usual.
    ON_CALL(*connection, GetOrCreateStub(_, "EngineMediaListClient", _))
        .WillByDefault([](void*, const std::string&, ConnectionHandler::StubFactory factory) { return factory(12); });
    expectLostConnectionRecords(sessionMethods(references), *proxy, *connection, "ServerSession", capture);
    EXPECT_EQ(references.opened, nullptr) << "nothing is decoded";
    // One request for each of the 24 methods: they are sent although no reply comes, and none is
    // sent a second time.
    EXPECT_EQ(connection->sent.size(), 24u);

    capture.clear();
    // The proxy must still be taken off the connection's books when its release can no longer be
    // delivered.
    EXPECT_CALL(*connection, RemoveProxy(5));
    proxy.reset();
    EXPECT_EQ(capture.size(), 0u) << "a lost release is not reported";
}

// --- the stub against a mocked connection ----------------------------------------------------

class ServerSessionStubOnMock : public StubOnMock<ServerSessionStub, MockServerSession> {
protected:
    ServerSessionStubOnMock() : StubOnMock("ServerSession") {}
};

TEST_F(ServerSessionStubOnMock, FourIntegersArriveInTheirOrder) {
    // Four different values, so that two arguments read in the wrong order would miss the
    // expectation below.
    auto req = request(9, concat({le32(1), le32(2), le32(3), le32(4)}));
    // The request is freed on the connection passed to Receive, and the reply is allocated on the
    // same one.
    EXPECT_CALL(*given, Free(req));
    EXPECT_CALL(*implementation, getMediaFormats(1, 2, 3, 4)).WillOnce(Return(MediaFormatList{}));
    // An empty list is nothing but its count of 0, which takes 4 bytes.
    EXPECT_CALL(*given, Allocate(4));
    auto reply = stub->Receive(req, given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), le32(0));
}

TEST_F(ServerSessionStubOnMock, OpenCatalogAnswersWithTheIteratorsStubNumber) {
    auto iterator = std::make_shared<testing::NiceMock<MockMediaIterator>>();
    // The stub is looked up by the address of the interface part. That can differ from the address
    // of the mock object, so the pointer is converted to the interface before it becomes a void
    // pointer.
    IMediaIterator* const object = iterator.get();
    EXPECT_CALL(*implementation, openCatalog()).WillOnce(Return(iterator));
    // Keeps the stub alive after the call, so that its object can be checked below.
    std::shared_ptr<IStub> made;
    EXPECT_CALL(*given, GetOrCreateStub(static_cast<void*>(object), "MediaIterator", _))
        .WillOnce([&](void*, const std::string&, ConnectionHandler::StubFactory factory) {
            // The factory builds the stub for whatever number the connection assigns. Finding 23
            // in the reply shows that the number comes from the connection.
            made = factory(23);
            return made;
        });
    EXPECT_CALL(*given, Allocate(4));
    auto reply = stub->Receive(request(15), given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), le32(23));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject(), static_cast<void*>(object));
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(ServerSessionStubOnMock, NumbersItDoesNotServeGetTheirRecordAndNoReply) {
    // 5 and 32 lie just outside the range from the release at 6 to the last method at 31. 43 is
    // the iterator's release number, which means nothing to this stub, and the negative and
    // extreme values must not be taken for an index.
    expectNotServed(7, {5, 32, 0, -1, 43, 44, 54, 55, INT_MIN, INT_MAX});
}

TEST_F(ServerSessionStubOnMock, AReleaseHandsTheStubAndItsCountToTheStoredConnection) {
    // A release of 3 references with number 6; the count must be passed on as given and not as a
    // single reference.
    expectReleasePassedOn(6, 3);
}

}  // namespace
