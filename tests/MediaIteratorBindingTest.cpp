// The media iterator binding: every method from the client's proxy to the server's iterator and
// back over the loopback pair, the out-parameter of getNextMedia, and the exact requests and
// replies against a mocked connection.
#include "BindingSupport.h"
#include "MediaIteratorProxy.h"
#include "MediaIteratorStub.h"
#include "TestSupport.h"

#include <pelk/IMediaIterator.h>
#include <pelk/MediaIteratorMarshaller.h>
#include <pelk/MediaMarshaller.h>
#include <pelk/MediaQuery.h>

#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using testing::_;
using testing::Return;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;

MediaQuery query() {
    MediaQuery q;
    q.setName("glossy");
    q.setIsTab(false);
    q.setMinWidth(-1);
    q.setCycleLength(INT_MAX);
    return q;
}

// What a default Media looks like on the wire: every string, number, flag and list count 0 and
// every optional field absent.
const Bytes kDefaultMedia = zeros(60);

using IteratorCase = MethodCase<IMediaIterator, MockMediaIterator>;

// All 10 methods in declaration order, each with arguments and a result that its neighbours do
// not share.
std::vector<IteratorCase> iteratorMethods() {
    return {
        {"setQuery", 45, false, [](MockMediaIterator& m) { EXPECT_CALL(m, setQuery(query())); },
         [](IMediaIterator& i, const ResultCheck&) { i.setQuery(query()); }},
        {"getNextMedia", 46, true,
         [](MockMediaIterator& m) {
             EXPECT_CALL(m, getNextMedia(testing::Eq(Media()))).WillOnce([](Media& media) {
                 media = sampleMedia(46);
                 return true;
             });
         },
         [](IMediaIterator& i, const ResultCheck& check) {
             Media media = sampleMedia(1);
             check(i.getNextMedia(media), true);
             check(media, sampleMedia(46));
         }},
        {"nextMedia", 47, true, [](MockMediaIterator& m) { EXPECT_CALL(m, nextMedia()).WillOnce(Return(true)); },
         [](IMediaIterator& i, const ResultCheck& check) { check(i.nextMedia(), true); }},
        {"getMedia", 48, true, [](MockMediaIterator& m) { EXPECT_CALL(m, getMedia()).WillOnce(Return(sampleMedia(48))); },
         [](IMediaIterator& i, const ResultCheck& check) { check(i.getMedia(), sampleMedia(48)); }},
        {"setMedia", 49, false, [](MockMediaIterator& m) { EXPECT_CALL(m, setMedia(sampleMedia(49))); },
         [](IMediaIterator& i, const ResultCheck&) { i.setMedia(sampleMedia(49)); }},
        {"removeMedia", 50, false, [](MockMediaIterator& m) { EXPECT_CALL(m, removeMedia()); },
         [](IMediaIterator& i, const ResultCheck&) { i.removeMedia(); }},
        {"insertMedia", 51, false, [](MockMediaIterator& m) { EXPECT_CALL(m, insertMedia(Media())); },
         [](IMediaIterator& i, const ResultCheck&) { i.insertMedia(Media()); }},
        {"moveMedia", 52, false, [](MockMediaIterator& m) { EXPECT_CALL(m, moveMedia(static_cast<Direction>(-7))); },
         [](IMediaIterator& i, const ResultCheck&) { i.moveMedia(static_cast<Direction>(-7)); }},
        {"rollback", 53, false, [](MockMediaIterator& m) { EXPECT_CALL(m, rollback()); },
         [](IMediaIterator& i, const ResultCheck&) { i.rollback(); }},
        {"commit", 54, true, [](MockMediaIterator& m) { EXPECT_CALL(m, commit()).WillOnce(Return(COMMITRESULT_NO_CHANGES)); },
         [](IMediaIterator& i, const ResultCheck& check) { check(i.commit(), COMMITRESULT_NO_CHANGES); }},
    };
}

Bytes requestHeader(int object, int method, std::uint8_t module) { return concat({le32(object), {module}, le32(method)}); }

// --- end to end ------------------------------------------------------------------------------

class MediaIteratorOverLoopback : public BindingOverLoopback<MediaIteratorMarshaller, IMediaIterator, MockMediaIterator> {
protected:
    MediaIteratorOverLoopback() : BindingOverLoopback("MediaIterator") {}

    Bytes header(int method) const {
        return requestHeader(id, method, LoopbackConnection::DefaultModuleId("pelk"));
    }
};

TEST_F(MediaIteratorOverLoopback, EveryMethodReachesTheIteratorWithItsArgumentsAndBringsItsResultBack) {
    expectEachCallCarried(iteratorMethods(), *remote, *implementation, pair, id, capture);
}

TEST_F(MediaIteratorOverLoopback, AnUntouchedOutParameterComesBackAsADefaultMedia) {
    EXPECT_CALL(*implementation, getNextMedia(testing::Eq(Media()))).WillOnce(Return(false));
    Media media = sampleMedia(3);
    EXPECT_FALSE(remote->getNextMedia(media));
    EXPECT_EQ(media, Media()) << "the caller's record is replaced also when the result is false";

    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0]->Bytes(), header(46)) << "the out-parameter adds nothing to the request";
    ASSERT_EQ(client.replies.size(), 1u);
    EXPECT_EQ(client.replies[0]->Bytes(), concat({{0}, kDefaultMedia}));
    EXPECT_EQ(client.replies[0]->Size(), 61u);
}

TEST_F(MediaIteratorOverLoopback, TheOutParameterMayBeARecordThatWasMovedFrom) {
    EXPECT_CALL(*implementation, getNextMedia(_)).WillOnce([](Media& media) {
        media.setName("filled");
        return true;
    });
    Media source = sampleMedia(4);
    Media taken = std::move(source);
    EXPECT_TRUE(remote->getNextMedia(source));
    Media expected;
    expected.setName("filled");
    EXPECT_EQ(source, expected);
    EXPECT_EQ(taken, sampleMedia(4));
}

TEST_F(MediaIteratorOverLoopback, MoveMediaAndCommitCarryTheirNumbersUnchecked) {
    EXPECT_CALL(*implementation, moveMedia(DIRECTION_DOWN));
    EXPECT_CALL(*implementation, commit()).WillOnce(Return(static_cast<CommitResult>(7)));
    remote->moveMedia(DIRECTION_DOWN);
    EXPECT_EQ(remote->commit(), static_cast<CommitResult>(7));

    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.sent.size(), 2u);
    EXPECT_EQ(client.sent[0]->Bytes(), concat({header(52), le32(1)}));
    EXPECT_EQ(client.sent[1]->Bytes(), header(54));
    ASSERT_EQ(client.replies.size(), 2u);
    EXPECT_EQ(client.replies[0]->Size(), 0u);
    EXPECT_EQ(client.replies[1]->Bytes(), le32(7));
}

TEST_F(MediaIteratorOverLoopback, DroppingTheIteratorReleasesItsStubAndTheImplementation) {
    expectDroppingReleases(43);
}

TEST_F(MediaIteratorOverLoopback, DamagedMediaFailsInOrderAndReachesNoImplementation) {
    auto encoded = pair.client->Allocate(MediaMarshaller::SizeOf(sampleMedia(5)));
    MediaMarshaller::Encode(encoded, sampleMedia(5), pair.client);
    const Bytes whole = concat({header(49), encoded->Bytes()});
    for (std::size_t cut = 9; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        pair.server->ClearJournal();
        auto request = streamWith(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        testing::internal::CaptureStderr();
        EXPECT_EQ(pair.client->Send(request, true), nullptr);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(pair.server->GetJournal().wasFreed(request));
    }
    EXPECT_EQ(capture.size(), 0u);

    EXPECT_CALL(*implementation, setMedia(sampleMedia(5)));
    auto reply = pair.client->Send(streamWith(whole), true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Size(), 0u) << "the stub still serves";
}

// --- the proxy against a mocked connection ---------------------------------------------------

using MediaIteratorProxyOnMock = ProxyOnMock<MediaIteratorProxy>;

TEST_F(MediaIteratorProxyOnMock, TheOutParameterIsReadAfterTheResultAndTheReplyFreed) {
    EXPECT_CALL(*connection, Allocate(9));
    EXPECT_CALL(*connection, Allocate(13));  // the release, when the proxy goes
    auto reply = streamWith(concat({{0}, kDefaultMedia}));
    connection->replies = {reply};
    Media media = sampleMedia(6);
    EXPECT_FALSE(proxy->getNextMedia(media));
    EXPECT_EQ(media, Media());
    EXPECT_EQ(reply->Remaining(), 0u);
    EXPECT_EQ(connection->freed, std::vector<std::shared_ptr<ByteStream>>{reply});
    EXPECT_EQ(connection->sent.at(0), requestHeader(5, 46, 7));
}

TEST_F(MediaIteratorProxyOnMock, ALostConnectionIsRecordedOnceByEachMethodWithAResult) {
    expectLostConnectionRecords(iteratorMethods(), *proxy, *connection, "MediaIterator", capture);
    EXPECT_EQ(connection->sent.size(), 10u);

    // getNextMedia reads nothing into the caller's record.
    Media media = sampleMedia(8);
    EXPECT_FALSE(proxy->getNextMedia(media));
    EXPECT_EQ(media, sampleMedia(8));
}

// --- the stub against a mocked connection ----------------------------------------------------

class MediaIteratorStubOnMock : public StubOnMock<MediaIteratorStub, MockMediaIterator> {
protected:
    MediaIteratorStubOnMock() : StubOnMock("MediaIterator") {}
};

TEST_F(MediaIteratorStubOnMock, GetNextMediaAnswersWithTheRecordAsTheImplementationLeftIt) {
    EXPECT_CALL(*implementation, getNextMedia(testing::Eq(Media()))).WillOnce(Return(false)).WillOnce([](Media& media) {
        media = sampleMedia(9);
        return true;
    });
    EXPECT_CALL(*given, Allocate(61));
    auto untouched = stub->Receive(request(46), given);
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->Bytes(), concat({{0}, kDefaultMedia}));

    const int filledSize = 1 + MediaMarshaller::SizeOf(sampleMedia(9));
    EXPECT_CALL(*given, Allocate(filledSize));
    auto filled = stub->Receive(request(46), given);
    ASSERT_TRUE(filled);
    ASSERT_EQ(filled->Size(), static_cast<std::size_t>(filledSize));
    EXPECT_EQ(filled->Bytes()[0], 1);
    filled->Read(1);
    EXPECT_EQ(MediaMarshaller::Decode(filled, given), sampleMedia(9));
}

TEST_F(MediaIteratorStubOnMock, NumbersItDoesNotServeGetTheirRecordAndNoReply) {
    expectNotServed(44, {42, 55, 0, -1, 6, 31, 7, INT_MIN, INT_MAX});
}

TEST_F(MediaIteratorStubOnMock, AReleaseHandsTheStubAndItsCountToTheStoredConnection) {
    expectReleasePassedOn(43, 2);
}

}  // namespace
