// The remote-call frame on an interface of the tests' own, against a mocked connection: the exact
// streams a proxy allocates, sends and frees, and what a stub reads, answers and frees.
#include "MockConnection.h"
#include "SettingSupport.h"
#include "TestSupport.h"
#include "core/Frame.h"
#include "core/LostResults.h"

#include <pelk/Lists.h>
#include <pelk/SettingItem.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <deque>

namespace vusk::iface::pelk {

namespace detail {

// An argument that claims any size, to try the size arithmetic without building huge values.
struct Sized {
    std::size_t size = 0;
};
template <>
struct Codec<Sized> {
    static std::size_t size(const Sized& s) { return s.size; }
    static void encode(ByteStream&, const Sized&, const Connection&) {}
    static Sized decode(ByteStream&, const Connection&) { return {}; }
};

// What the test interface's methods return when the connection is lost.
template <>
struct LostResult<int> {
    static int value() { return -1; }
};
template <>
struct LostResult<SettingKeys> {
    static SettingKeys value() { return {}; }
};

}  // namespace detail

struct IGadgets {
    virtual int add(int a, const std::string& b) = 0;
    virtual void poke(bool flag, const MediaIds& ids) = 0;
    virtual bool next(SettingItem& item) = 0;
    virtual SettingKeys claim(const detail::Sized& a, const detail::Sized& b) = 0;
    virtual ~IGadgets() = default;
};

class GadgetsProxy;
class GadgetsStub;

namespace detail {
struct GadgetsBinding {
    using Interface = IGadgets;
    using Proxy = GadgetsProxy;
    using Stub = GadgetsStub;
    static constexpr const char* name = "Gadgets";
    static constexpr int releaseNumber = 100;
    static constexpr int addReferenceNumber = 101;
    static constexpr bool implementedByServer = true;
    static constexpr const char* receiveFunction = "vusk::iface::pelk::GadgetsStub::Receive";
    static constexpr const char* decreaseFunction = "vusk::iface::pelk::GadgetsStub::DecreaseReferenceCount";
};
}  // namespace detail

class GadgetsProxy final : public detail::ProxyBase<detail::GadgetsBinding> {
public:
    using ProxyBase::ProxyBase;
    int add(int a, const std::string& b) override { return call<int>(102, PELK_LOST_CONNECTION(Gadgets, add), a, b); }
    void poke(bool flag, const MediaIds& ids) override { send(103, flag, ids); }
    bool next(SettingItem& item) override {
        return call<bool>(104, PELK_LOST_CONNECTION(Gadgets, next), detail::out(item));
    }
    SettingKeys claim(const detail::Sized& a, const detail::Sized& b) override {
        return call<SettingKeys>(105, PELK_LOST_CONNECTION(Gadgets, claim), a, b);
    }
};

class GadgetsStub final : public detail::StubBase<detail::GadgetsBinding> {
public:
    using StubBase::StubBase;
    std::optional<std::shared_ptr<ByteStream>> dispatch(int method, detail::Request<IGadgets>& request) {
        switch (method) {
            case 102: return request.answer(&IGadgets::add);
            case 103: return request.answer(&IGadgets::poke);
            case 104: return request.answer(&IGadgets::next);
            case 105: return request.answer(&IGadgets::claim);
            default: return std::nullopt;
        }
    }
};

}  // namespace vusk::iface::pelk

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using detail::Sized;
using testing::_;
using testing::Return;
using vusk::dravel::quorv::StreamError;

using Mock = testing::NiceMock<MockConnection>;

Bytes header(int object, std::uint8_t module, int method) { return concat({le32(object), {module}, le32(method)}); }

// --- proxy -----------------------------------------------------------------------------------

class ProxyFrame : public testing::Test {
protected:
    void SetUp() override {
        // Allowed throughout; each test adds the calls that matter to it.
        EXPECT_CALL(*connection, Allocate(_)).Times(testing::AnyNumber());
        EXPECT_CALL(*connection, Send(_, _)).Times(testing::AnyNumber());
        EXPECT_CALL(*connection, Free(_)).Times(testing::AnyNumber());
        EXPECT_CALL(*connection, RemoveProxy(_)).Times(testing::AnyNumber());
        EXPECT_CALL(*connection, GetModuleId(_)).Times(testing::AnyNumber());
        ON_CALL(*connection, Send(_, _)).WillByDefault([this](std::shared_ptr<ByteStream> request, bool wait) {
            EXPECT_TRUE(wait);
            EXPECT_EQ(request->Size(), request->Capacity()) << "filled to exactly its size";
            sent.push_back(request->Bytes());
            if (replies.empty()) return std::make_shared<ByteStream>(0);
            auto reply = replies.front();
            replies.pop_front();
            return reply;
        });
    }

    std::shared_ptr<GadgetsProxy> proxy(int id = 5) { return std::make_shared<GadgetsProxy>(id, connection); }

    std::shared_ptr<Mock> connection = std::make_shared<Mock>();
    std::vector<Bytes> sent;
    std::deque<std::shared_ptr<ByteStream>> replies;  // what Send answers in turn; then empty streams
    keblog::Capture capture;
};

TEST_F(ProxyFrame, ACallIsOneExactRequestAndItsReplyIsFreed) {
    EXPECT_CALL(*connection, GetModuleId("pelk")).Times(1);
    auto p = proxy();
    auto reply = streamWith(le32(42));
    replies.push_back(reply);
    {
        testing::InSequence order;
        EXPECT_CALL(*connection, Allocate(9 + 4 + 6));
        EXPECT_CALL(*connection, Send(_, true));
        EXPECT_CALL(*connection, Free(reply));
    }
    EXPECT_EQ(p->add(3, "ab"), 42);
    EXPECT_EQ(sent.at(0), concat({header(5, 7, 102), le32(3), wireString("ab")}));
    EXPECT_EQ(capture.size(), 0u);

    EXPECT_CALL(*connection, Allocate(9 + 1 + 12));
    p->poke(true, MediaIds{1, -1});
    EXPECT_EQ(sent.at(1), concat({header(5, 7, 103), {1}, le32(2), le32(1), le32(-1)}));
    EXPECT_CALL(*connection, Allocate(9));
    replies.push_back(streamWith(concat({{0}, zeros(8)})));
    SettingItem target;
    p->next(target);
    EXPECT_EQ(sent.at(2), header(5, 7, 104)) << "an out-parameter adds nothing to the request";
}

TEST_F(ProxyFrame, AnOutParameterIsMovedInFromTheReplyAfterTheResult) {
    auto p = proxy();
    SettingItem target = settingItem("old", "x");
    auto reply = streamWith(concat({{1}, wireString("k"), wireString("v")}));
    replies.push_back(reply);
    EXPECT_CALL(*connection, Free(reply));
    EXPECT_TRUE(p->next(target));
    EXPECT_EQ(target, settingItem("k", "v"));
    EXPECT_EQ(reply->Remaining(), 0u);
}

TEST_F(ProxyFrame, ALostConnectionIsRecordedOnceForMethodsWithAResult) {
    auto p = proxy();
    ON_CALL(*connection, Send(_, _)).WillByDefault(Return(nullptr));
    EXPECT_CALL(*connection, Free(std::shared_ptr<ByteStream>())).Times(4);  // three calls and the release
    EXPECT_EQ(p->add(1, ""), -1) << "the result type's own value for a lost reply";
    SettingItem target = settingItem("kept", "");
    EXPECT_FALSE(p->next(target));
    EXPECT_EQ(target, settingItem("kept", "")) << "nothing is decoded";
    p->poke(false, {});
    p.reset();
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u) << "the method without result writes nothing";
    EXPECT_EQ(records[0].message,
              "The connection was lost unexpectedly during method call but 'Gadgets.add' has a return value or out params!");
    EXPECT_EQ(records[0].function, "vusk::iface::pelk::GadgetsProxy::add");
    EXPECT_EQ(records[0].code, 11504);
    EXPECT_EQ(records[0].component, "PELK");
    EXPECT_EQ(records[1].message,
              "The connection was lost unexpectedly during method call but 'Gadgets.next' has a return value or out params!");
}

TEST_F(ProxyFrame, AReplyThatFailsToDecodeIsFreedAndTheExceptionPassesOn) {
    auto p = proxy();
    auto shortReply = streamWith({1, 2});
    auto badOut = streamWith(concat({{1}, le32(50)}));
    replies = {shortReply, badOut};
    EXPECT_CALL(*connection, Free(shortReply));
    EXPECT_CALL(*connection, Free(badOut));
    EXPECT_THROW(p->add(1, ""), StreamError);
    SettingItem target = settingItem("kept", "");
    EXPECT_THROW(p->next(target), StreamError);
    EXPECT_EQ(target, settingItem("kept", "")) << "a failed out-parameter leaves the caller's record";
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(ProxyFrame, RequestSizesPastTheIntRangeAreRefusedBeforeAnyAllocation) {
    auto p = proxy();
    struct Sentinel {};
    EXPECT_CALL(*connection, Allocate(testing::Ne(13))).Times(0);
    EXPECT_CALL(*connection, Allocate(INT_MAX)).WillOnce([](int) -> std::shared_ptr<ByteStream> { throw Sentinel(); });
    EXPECT_THROW(p->claim(Sized{INT_MAX - 9 - 5}, Sized{5}), Sentinel) << "9 + the arguments is exactly INT_MAX";
    EXPECT_THROW(p->claim(Sized{INT_MAX - 9 - 4}, Sized{5}), std::length_error);
    EXPECT_THROW(p->claim(Sized{SIZE_MAX}, Sized{SIZE_MAX}), std::length_error);
    EXPECT_THROW(p->claim(Sized{SIZE_MAX - 8}, Sized{0}), std::length_error) << "no wrap past SIZE_MAX";
}

TEST_F(ProxyFrame, TheReleaseCarriesTheCountAndRemovesTheProxy) {
    auto p = proxy(12);
    p->IncreaseReferenceCount();
    p->IncreaseReferenceCount();
    EXPECT_EQ(p->GetConnectionHandler(), connection);
    EXPECT_EQ(p->GetId(), 12);
    auto reply = std::make_shared<ByteStream>(0);
    replies.push_back(reply);
    {
        testing::InSequence order;
        EXPECT_CALL(*connection, Allocate(13));
        EXPECT_CALL(*connection, Send(_, true));
        EXPECT_CALL(*connection, Free(reply));
        EXPECT_CALL(*connection, RemoveProxy(12));
    }
    p.reset();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], concat({header(12, 7, 100), le32(3)}));
}

TEST_F(ProxyFrame, AReleaseRunsOnceEvenWhenTheRuntimeReleasedFirst) {
    auto p = proxy();
    EXPECT_CALL(*connection, RemoveProxy(5)).Times(1);
    p->Release();
    p->Release();
    p.reset();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ProxyFrame, AFailedReleaseStillLeavesTheTableAndTheDestructorSwallowsIt) {
    auto p = proxy();
    EXPECT_CALL(*connection, Send(_, _)).WillOnce([](auto, bool) -> std::shared_ptr<ByteStream> {
        throw std::runtime_error("broken pipe");
    });
    EXPECT_CALL(*connection, RemoveProxy(5)).Times(1);
    EXPECT_NO_THROW(p.reset());

    auto q = proxy(6);
    EXPECT_CALL(*connection, Allocate(13)).WillOnce([](int) -> std::shared_ptr<ByteStream> { throw std::bad_alloc(); });
    EXPECT_CALL(*connection, RemoveProxy(6)).Times(1);
    EXPECT_THROW(q->Release(), std::bad_alloc) << "a release by the runtime passes the failure on";
    EXPECT_NO_THROW(q.reset());
}

TEST_F(ProxyFrame, ALostReleaseIsNotReported) {
    auto p = proxy();
    ON_CALL(*connection, Send(_, _)).WillByDefault(Return(nullptr));
    EXPECT_CALL(*connection, Free(std::shared_ptr<ByteStream>()));
    EXPECT_CALL(*connection, RemoveProxy(5));
    p.reset();
    EXPECT_EQ(capture.size(), 0u);
}

// --- stub ------------------------------------------------------------------------------------

class MockGadgets : public IGadgets {
public:
    MOCK_METHOD(int, add, (int a, const std::string& b), (override));
    MOCK_METHOD(void, poke, (bool flag, const MediaIds& ids), (override));
    MOCK_METHOD(bool, next, (SettingItem & item), (override));
    MOCK_METHOD(SettingKeys, claim, (const Sized& a, const Sized& b), (override));
};

class StubFrame : public testing::Test {
protected:
    void SetUp() override {
        EXPECT_CALL(*given, Allocate(_)).Times(testing::AnyNumber());
        EXPECT_CALL(*given, Free(_)).Times(testing::AnyNumber());
    }

    // The request as the runtime hands it over: after the object number.
    static std::shared_ptr<ByteStream> request(int method, const Bytes& arguments = {}, std::uint8_t module = 7) {
        return streamWith(concat({{module}, le32(method), arguments}));
    }

    std::shared_ptr<testing::StrictMock<MockGadgets>> implementation = std::make_shared<testing::StrictMock<MockGadgets>>();
    std::shared_ptr<testing::StrictMock<MockConnection>> stored = std::make_shared<testing::StrictMock<MockConnection>>();
    std::shared_ptr<Mock> given = std::make_shared<Mock>();
    std::shared_ptr<GadgetsStub> stub = std::make_shared<GadgetsStub>(implementation, 9, stored);
    keblog::Capture capture;
};

TEST_F(StubFrame, TheBasicsAnswerFromTheMembers) {
    EXPECT_EQ(stub->GetId(), 9);
    EXPECT_EQ(stub->GetObject(), static_cast<void*>(static_cast<IGadgets*>(implementation.get())));
    EXPECT_EQ(stub->GetImplementation(), implementation);
    EXPECT_TRUE(stub->IsValid());
}

TEST_F(StubFrame, AMethodDecodesInOrderFreesTheRequestThenAnswersExactly) {
    auto req = request(102, concat({le32(3), wireString("ab")}), 0xEE);
    bool freed = false;
    EXPECT_CALL(*given, Free(req)).WillOnce([&](auto) { freed = true; });
    EXPECT_CALL(*implementation, add(3, "ab")).WillOnce([&](int, const std::string&) {
        EXPECT_TRUE(freed) << "the request is freed before the call";
        return -2;
    });
    EXPECT_CALL(*given, Allocate(4));
    auto reply = stub->Receive(req, given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), le32(-2));
}

TEST_F(StubFrame, AMethodWithoutResultAnswersWithAnEmptyReply) {
    auto req = request(103, concat({{1}, le32(1), le32(8)}));
    EXPECT_CALL(*implementation, poke(true, MediaIds{8}));
    EXPECT_CALL(*given, Free(req));
    EXPECT_CALL(*given, Allocate(0));
    auto reply = stub->Receive(req, given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Size(), 0u);
}

TEST_F(StubFrame, AnOutParameterStartsDefaultAndTravelsAfterTheResult) {
    EXPECT_CALL(*implementation, next(_)).WillOnce([](SettingItem& out) {
        EXPECT_EQ(out, SettingItem());
        out = settingItem("k", "v");
        return true;
    });
    EXPECT_CALL(*given, Allocate(1 + 10));
    auto reply = stub->Receive(request(104), given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), concat({{1}, wireString("k"), wireString("v")}));

    EXPECT_CALL(*implementation, next(_)).WillOnce(Return(false));
    reply = stub->Receive(request(104), given);
    EXPECT_EQ(reply->Bytes(), concat({{0}, zeros(8)})) << "an untouched out-parameter travels as a default";
}

TEST_F(StubFrame, TheReleaseGoesToTheStoredConnectionAndTheAnswerToTheGivenOne) {
    auto req = request(100, le32(3));
    IStub* const self = stub.get();
    EXPECT_CALL(*stored, DecreaseStubReferenceCount(testing::Truly([self](const std::shared_ptr<IStub>& s) {
                                                        return s.get() == self;
                                                    }),
                                                    3, "Gadgets"));
    {
        testing::InSequence order;
        EXPECT_CALL(*given, Allocate(0));
        EXPECT_CALL(*given, Free(req));
    }
    auto reply = stub->Receive(req, given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Size(), 0u);
}

TEST_F(StubFrame, BadNumbersGetTheirRecordAndNoReplyAndTheRequestIsNotFreed) {
    EXPECT_CALL(*given, Free(_)).Times(0);
    EXPECT_CALL(*given, Allocate(_)).Times(0);
    EXPECT_EQ(stub->Receive(request(101), given), nullptr);
    for (int method : {0, 99, 106, -1, INT_MIN, 57}) EXPECT_EQ(stub->Receive(request(method), given), nullptr) << method;
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].message, "ADD_REF should not occur!");
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].function, "vusk::iface::pelk::GadgetsStub::Receive");
        if (i > 0) {
            EXPECT_EQ(records[i].message, "Unsupported method");
        }
    }
}

TEST_F(StubFrame, ADecoderFailureFreesTheRequestAndPassesOn) {
    const Bytes whole = concat({le32(3), wireString("ab")});
    EXPECT_CALL(*given, Allocate(_)).Times(0);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        auto req = request(102, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        EXPECT_CALL(*given, Free(req));
        EXPECT_THROW(stub->Receive(req, given), StreamError) << cut;
    }
    auto release = request(100, {1, 0});
    EXPECT_CALL(*given, Free(release));
    EXPECT_THROW(stub->Receive(release, given), StreamError);
    for (auto header : {streamWith({}), streamWith({7, 102, 0})}) {
        EXPECT_CALL(*given, Free(_)).Times(0);
        EXPECT_THROW(stub->Receive(header, given), StreamError) << "a header cut short is not served";
    }
}

TEST_F(StubFrame, AnImplementationsExceptionPassesOnAfterTheRequestIsFreed) {
    struct Refused {};
    auto req = request(102, concat({le32(3), le32(0)}));
    EXPECT_CALL(*implementation, add(3, "")).WillOnce([](int, const std::string&) -> int { throw Refused(); });
    EXPECT_CALL(*given, Free(req));
    EXPECT_CALL(*given, Allocate(_)).Times(0);
    EXPECT_THROW(stub->Receive(req, given), Refused);
}

TEST_F(StubFrame, AStubWithoutImplementationRefusesTheCall) {
    auto empty = std::make_shared<GadgetsStub>(nullptr, 3, stored);
    auto req = request(104);
    EXPECT_CALL(*given, Free(req));
    EXPECT_THROW(empty->Receive(req, given), std::logic_error);
}

TEST_F(StubFrame, ReferenceCountsGoBelowZeroWithARecordAndNeverOverflow) {
    EXPECT_EQ(stub->DecreaseReferenceCount(1), 0);
    EXPECT_EQ(capture.size(), 0u);
    stub->IncreaseReferenceCount();
    EXPECT_EQ(stub->DecreaseReferenceCount(3), -2);
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.records()[0].message, "Negative reference count");
    EXPECT_EQ(capture.records()[0].function, "vusk::iface::pelk::GadgetsStub::DecreaseReferenceCount");
    stub->IncreaseReferenceCount();
    EXPECT_EQ(stub->DecreaseReferenceCount(0), -1);

    EXPECT_EQ(stub->DecreaseReferenceCount(INT_MAX), INT_MIN);
    EXPECT_EQ(stub->DecreaseReferenceCount(1), INT_MIN);
    EXPECT_EQ(stub->DecreaseReferenceCount(INT_MIN), 0);
    EXPECT_EQ(stub->DecreaseReferenceCount(INT_MIN), INT_MAX);
    stub->IncreaseReferenceCount();
    EXPECT_EQ(stub->DecreaseReferenceCount(0), INT_MAX);
}

TEST_F(StubFrame, AStubDroppedDuringItsOwnReceiveLivesUntilItHasAnswered) {
    // The implementation is held by the stub alone, and the stub by the runtime's table alone.
    std::weak_ptr<MockGadgets> watch = implementation;
    auto req = request(102, concat({le32(1), le32(0)}));
    EXPECT_CALL(*implementation, add(1, "")).WillOnce([this, watch](int, const std::string&) {
        stub.reset();  // the runtime drops the stub while it answers
        EXPECT_FALSE(watch.expired()) << "the implementation outlives its own call";
        return 5;
    });
    implementation.reset();
    GadgetsStub* raw = stub.get();
    auto reply = raw->Receive(req, given);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes(), le32(5));
    EXPECT_TRUE(watch.expired()) << "and goes with the stub";
}

}  // namespace
