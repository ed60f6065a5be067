// The settings service end to end over the runtime's loopback pair: a server-side implementation
// handed to the client with SettingsMarshaller, called through the proxy, released again.
#include "SettingSupport.h"
#include "SettingsStub.h"
#include "TestSupport.h"

#include <pelk/ISettings.h>
#include <pelk/SettingsMarshaller.h>

#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::IProxy;
using vusk::dravel::quorv::IStub;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;

// Answers with what it was told to and remembers what it was given.
class FakeSettings : public ISettings {
public:
    SettingItems getSetting(const SettingKeys& keys) override {
        keysSeen.push_back(keys);
        return items;
    }
    void setSetting(const SettingItems& given) override { itemsSeen.push_back(given); }
    PossibleValues getPossibleValues(const std::string& text) override {
        textsSeen.push_back(text);
        return possible;
    }

    SettingItems items;
    PossibleValues possible;
    // One entry per call, in call order, so an empty list proves that no call reached the
    // implementation.
    std::vector<SettingKeys> keysSeen;
    std::vector<SettingItems> itemsSeen;
    std::vector<std::string> textsSeen;
};

// The byte the loopback runtime assigns to the key "pelk". Requests built by hand must carry the
// same one as those the proxy sends.
const std::uint8_t kModule = LoopbackConnection::DefaultModuleId("pelk");

// The nine bytes that open each request: object id (4), module (1), method number (4). Arguments
// therefore start at offset 9, which the damage cases below rely on.
Bytes header(int object, int method) { return concat({le32(object), {kModule}, le32(method)}); }

// Runs both ends in one process. A test gets its proxy from handOver, calls through it, and then
// compares three views: what the implementation saw, what the two journals recorded and what was
// logged. Locals of a test body are gone before TearDown, so proxies held there have been released
// by the time the live count is checked.
class SettingsOverLoopback : public testing::Test {
protected:
    void SetUp() override {
        // Recording has to be on before the first handover, or the journals would lack the early
        // traffic.
        pair.client->SetRecording(true);
        pair.server->SetRecording(true);
    }
    void TearDown() override {
        pair.client->Close();
        EXPECT_EQ(pair.client->LiveProxyCount(), 0u);
    }

    // The server encodes its object; the client decodes the four bytes.
    std::shared_ptr<ISettings> handOver(const std::shared_ptr<ConnectionHandler>& client) {
        // Each pass through here adds one reference on the stub and one to the count the proxy
        // later gives back. The receiving connection is a parameter so that a test can put its own
        // in front of the pair's client.
        auto s = pair.server->Allocate(SettingsMarshaller::SizeOf(implementation));
        SettingsMarshaller::Encode(s, implementation, pair.server);
        return SettingsMarshaller::Decode(s, client);
    }
    std::shared_ptr<ISettings> handOver() { return handOver(pair.client); }

    // Looks the stub up by the implementation's address, so it needs an earlier handOver and a
    // fixture pointer that has not been reset. Tests that drop either one read the id first.
    int stubId() const { return pair.server->FindStub(implementation.get(), "Settings")->GetId(); }

    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    std::shared_ptr<FakeSettings> implementation = std::make_shared<FakeSettings>();
    keblog::Capture capture;
};

TEST_F(SettingsOverLoopback, CallsCarryTheirArgumentsAndResultsIntact) {
    auto settings = handOver();
    // An empty key and a value starting with NUL show that strings travel by length and not up to
    // a terminator.
    implementation->items = {settingItem("a", "1"), settingItem("", std::string("\0z", 2))};
    implementation->possible.setSubKeys({"s", ""});
    implementation->possible.setValues({{"x", "y"}, {}});

    EXPECT_EQ(settings->getSetting({"a", "b c", ""}), implementation->items);
    settings->setSetting({settingItem("k", "v"), settingItem("k", "")});
    EXPECT_EQ(settings->getPossibleValues(std::string("t\0u", 3)), implementation->possible);

    EXPECT_EQ(implementation->keysSeen, (std::vector<SettingKeys>{{"a", "b c", ""}}));
    EXPECT_EQ(implementation->itemsSeen, (std::vector<SettingItems>{{settingItem("k", "v"), settingItem("k", "")}}));
    EXPECT_EQ(implementation->textsSeen, std::vector<std::string>{std::string("t\0u", 3)});
    EXPECT_EQ(capture.size(), 0u);
    const Journal journal = pair.client->GetJournal();
    EXPECT_EQ(journal.moduleKeys, std::vector<std::string>{"pelk"}) << "asked once, by the proxy";
    EXPECT_EQ(journal.freed, journal.replies) << "the proxy frees every reply and nothing else";
}

TEST_F(SettingsOverLoopback, EmptyArgumentsAndResultsHaveTheirMinimalSizes) {
    auto settings = handOver();
    const int id = stubId();
    EXPECT_TRUE(settings->getSetting({}).empty());
    settings->setSetting({});
    EXPECT_EQ(settings->getPossibleValues(""), PossibleValues());

    const Journal journal = pair.client->GetJournal();
    ASSERT_EQ(journal.sent.size(), 3u);
    // Thirteen bytes: the header and a count of 0. The calls above were made in the order
    // getSetting, setSetting, getPossibleValues, which gives them the method numbers 57, 58 and
    // 59.
    EXPECT_EQ(journal.sent[0]->Bytes(), concat({header(id, 57), le32(0)}));
    EXPECT_EQ(journal.sent[1]->Bytes(), concat({header(id, 58), le32(0)}));
    // Here the four zeros are the length of the empty string, not a list count.
    EXPECT_EQ(journal.sent[2]->Bytes(), concat({header(id, 59), le32(0)}));
    ASSERT_EQ(journal.replies.size(), 3u);
    EXPECT_EQ(journal.replies[0]->Bytes(), le32(0));
    // setSetting has no result, yet the stub still answers, with a reply of no bytes.
    EXPECT_EQ(journal.replies[1]->Size(), 0u);
    EXPECT_EQ(journal.replies[2]->Bytes(), zeros(8));
    EXPECT_EQ(pair.server->GetJournal().freed.size(), 3u) << "the stub frees every request";
}

TEST_F(SettingsOverLoopback, ReleasingTheLastReferenceDropsTheStubAndItsHoldOnTheImplementation) {
    auto settings = handOver();
    const int id = stubId();
    // A weak pointer lets the test see when the object dies without keeping it alive itself.
    std::weak_ptr<FakeSettings> watch = implementation;
    implementation.reset();
    EXPECT_FALSE(watch.expired()) << "the stub holds the implementation";

    // The proxy's end sends the release at once, so both journals can be read right afterwards
    // without waiting.
    settings.reset();
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.sent.size(), 1u);
    // Method 55 is the release. Its argument is the number of references given back, here 1 for
    // the single handover.
    EXPECT_EQ(client.sent[0]->Bytes(), concat({header(id, 55), le32(1)}));
    EXPECT_EQ(client.removedProxies, std::vector<int>{id});
    const Journal server = pair.server->GetJournal();
    ASSERT_EQ(server.releases.size(), 1u);
    EXPECT_EQ(server.releases[0].stubId, id);
    EXPECT_EQ(server.releases[0].count, 1);
    EXPECT_EQ(server.releases[0].interfaceName, "Settings");
    EXPECT_EQ(server.releases[0].remaining, 0);
    EXPECT_EQ(pair.server->StubCount(), 0u);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SettingsOverLoopback, AReferenceHandedOverTwiceIsOneProxyReleasedWithBothCounts) {
    auto first = handOver();
    auto second = handOver();
    // The second decode finds the proxy already registered under the same id and shares it instead
    // of making another.
    EXPECT_EQ(first, second);
    const int id = stubId();
    first.reset();
    EXPECT_TRUE(pair.client->GetJournal().sent.empty()) << "a reference is still held";
    second.reset();
    const Journal client = pair.client->GetJournal();
    ASSERT_EQ(client.sent.size(), 1u);
    // Both handovers are returned in a single message with count 2, which takes the stub from 2 to
    // 0. Sending 1 here would leave the stub, and its hold on the implementation, behind.
    EXPECT_EQ(client.sent[0]->Bytes(), concat({header(id, 55), le32(2)}));
    const Journal server = pair.server->GetJournal();
    ASSERT_EQ(server.releases.size(), 1u);
    EXPECT_EQ(server.releases[0].remaining, 0);
    EXPECT_EQ(pair.server->StubCount(), 0u);
    // Only the fixture's own pointer is left.
    EXPECT_EQ(implementation.use_count(), 1);
}

TEST_F(SettingsOverLoopback, NumbersTheStubDoesNotServeGetARecordAndNoReply) {
    auto settings = handOver();
    const int id = stubId();
    // 54 and 60 lie just outside the served range, and 0 and -1 far from it. 56 falls inside the
    // range but is refused with a message of its own.
    for (int method : {0, 54, 56, 60, -1}) {
        auto request = streamWith(header(id, method));
        // The null result means no reply came. The stub also leaves a request it does not serve
        // unfreed, as the next line checks.
        EXPECT_EQ(pair.client->Send(request, true), nullptr) << method;
        EXPECT_FALSE(pair.server->GetJournal().wasFreed(request)) << method;
    }
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records follow the order of the loop, so index 2 belongs to method 56.
        EXPECT_EQ(records[i].message, i == 2 ? "ADD_REF should not occur!" : "Unsupported method");
        EXPECT_EQ(records[i].function, "vusk::iface::pelk::SettingsStub::Receive");
    }
}

TEST_F(SettingsOverLoopback, StubCountsGoBelowZeroWithARecordAndSurviveHostileReleases) {
    // Built directly and not through the server connection, so it is not registered there and does
    // not show up in StubCount.
    SettingsStub stub(implementation, 3, pair.server);
    // A new stub starts with one reference: 1 - 3 = -2. The count is not held at zero, so the
    // increase below brings it to -1, and decreasing by 0 just reads it.
    EXPECT_EQ(stub.DecreaseReferenceCount(3), -2);
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.records()[0].message, "Negative reference count");
    EXPECT_EQ(capture.records()[0].function, "vusk::iface::pelk::SettingsStub::DecreaseReferenceCount");
    stub.IncreaseReferenceCount();
    EXPECT_EQ(stub.DecreaseReferenceCount(0), -1);

    // A release carrying INT_MIN raises the count as far as it goes; one carrying INT_MAX then
    // takes it to 0 and the stub goes.
    auto settings = handOver();
    const int id = stubId();
    // Taking INT_MIN from 1 would give 2147483649, more than an int holds, so the count stops at
    // INT_MAX. The second release then computes INT_MAX - INT_MAX = 0. Both get a reply, hence the
    // non-null results.
    EXPECT_NE(pair.client->Send(streamWith(concat({header(id, 55), le32(INT_MIN)})), true), nullptr);
    EXPECT_EQ(pair.server->GetJournal().releases.at(0).remaining, INT_MAX);
    EXPECT_NE(pair.client->Send(streamWith(concat({header(id, 55), le32(INT_MAX)})), true), nullptr);
    EXPECT_EQ(pair.server->GetJournal().releases.at(1).remaining, 0);
    EXPECT_EQ(pair.server->StubCount(), 0u);
    // Keeps the runtime's expected complaint out of the test output. Each capture must be ended by
    // GetCapturedStderr before another one starts, as gtest allows only one at a time.
    testing::internal::CaptureStderr();
    settings.reset();  // its own release finds no stub any more
    testing::internal::GetCapturedStderr();
}

TEST_F(SettingsOverLoopback, ALostConnectionIsRecordedOnlyByMethodsWithAResult) {
    auto settings = handOver();
    pair.server->Close();
    testing::internal::CaptureStderr();
    // With the connection gone, a method with a result returns an empty one and logs a record
    // instead of throwing.
    EXPECT_TRUE(settings->getSetting({"a"}).empty());
    settings->setSetting({settingItem("k", "v")});
    EXPECT_EQ(settings->getPossibleValues("x"), PossibleValues());
    settings.reset();  // the release writes nothing either
    testing::internal::GetCapturedStderr();
    const auto records = capture.records();
    // Three calls and a release but two records: setSetting and the release lose nothing the
    // caller waits for, so they stay silent.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message,
              "The connection was lost unexpectedly during method call but 'Settings.getSetting' has a return value or out params!");
    EXPECT_EQ(records[0].function, "vusk::iface::pelk::SettingsProxy::getSetting");
    EXPECT_EQ(records[1].message,
              "The connection was lost unexpectedly during method call but 'Settings.getPossibleValues' has a return value or "
              "out params!");
    EXPECT_EQ(records[1].function, "vusk::iface::pelk::SettingsProxy::getPossibleValues");
    EXPECT_TRUE(implementation->keysSeen.empty());
    EXPECT_EQ(pair.client->GetJournal().freed.size(), 0u) << "no reply to free";
}

// The client's connection with a fault on the way: each request is damaged before it travels.
class DamagingConnection final : public ConnectionHandler {
public:
    using Damage = std::function<Bytes(Bytes)>;
    explicit DamagingConnection(std::shared_ptr<LoopbackConnection> inner) : inner_(std::move(inner)) {}

    // Applied to the bytes of each request while set; when empty, requests pass through unchanged.
    Damage damage;

    std::shared_ptr<ByteStream> Allocate(int n) override { return inner_->Allocate(n); }
    std::shared_ptr<ByteStream> Send(std::shared_ptr<ByteStream> request, bool wait) override {
        // The damaged bytes go out in a new stream, so the request the proxy allocated is not
        // altered.
        return inner_->Send(damage ? streamWith(damage(request->Bytes())) : request, wait);
    }
    void Free(std::shared_ptr<ByteStream> stream) override { inner_->Free(std::move(stream)); }
    unsigned char GetModuleId(const std::string& key) override { return inner_->GetModuleId(key); }
    bool IsServer() override { return inner_->IsServer(); }
    std::shared_ptr<IProxy> GetOrCreateProxy(int id, ProxyFactory factory) override {
        return inner_->GetOrCreateProxy(id, std::move(factory));
    }
    std::shared_ptr<IStub> GetOrCreateStub(void* object, const std::string& name, StubFactory factory) override {
        return inner_->GetOrCreateStub(object, name, std::move(factory));
    }
    std::shared_ptr<IStub> GetStub(int id) override { return inner_->GetStub(id); }
    void RemoveProxy(int id) override { inner_->RemoveProxy(id); }
    void DecreaseStubReferenceCount(std::shared_ptr<IStub> stub, int count, const std::string& name) override {
        inner_->DecreaseStubReferenceCount(std::move(stub), count, name);
    }

private:
    // The client connection that does the real work. Since all other calls are forwarded to it,
    // proxies are registered there and the fixture's check for live proxies still covers them.
    std::shared_ptr<LoopbackConnection> inner_;
};

TEST_F(SettingsOverLoopback, DamagedRequestsFailInOrderAndTheCallerSeesALostConnection) {
    auto damaging = std::make_shared<DamagingConnection>(pair.client);
    auto settings = handOver(damaging);
    const SettingKeys keys{"ab", "c"};
    // Must equal what the proxy sends for these keys, because the cuts and offsets below are
    // derived from it. It has 24 bytes: header at 0 to 8, count at 9 to 12, the length of "ab" at
    // 13 to 16, its text at 17 and 18, then five bytes for "c".
    const Bytes whole = concat({header(stubId(), 57), le32(2), wireString("ab"), wireString("c")});

    struct Case {
        std::string what;
        DamagingConnection::Damage damage;
        bool freedByTheStub;  // the header arrived whole, so the stub took the request
    };
    std::vector<Case> cases;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // From 9 bytes on the header is complete, so the stub receives the request and has to free
        // it even though reading the arguments fails. Below 9 the request never gets as far as a
        // stub.
        cases.push_back({"cut at " + std::to_string(cut),
                         [cut](Bytes b) { return Bytes(b.begin(), b.begin() + static_cast<long>(cut)); }, cut >= 9});
    }
    // Replaces bytes 9 to 12, the key count, and keeps the rest. The two cases after it replace
    // bytes 13 to 16, the first key's length.
    cases.push_back({"count past the end", [](Bytes b) { return concat({Bytes(b.begin(), b.begin() + 9), le32(INT_MAX), Bytes(b.begin() + 13, b.end())}); }, true});
    cases.push_back({"length past the end", [](Bytes b) { return concat({Bytes(b.begin(), b.begin() + 13), le32(1 << 30), Bytes(b.begin() + 17, b.end())}); }, true});
    cases.push_back({"negative length", [](Bytes b) { return concat({Bytes(b.begin(), b.begin() + 13), le32(-5), Bytes(b.begin() + 17, b.end())}); }, true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the server's journal are emptied for each case, so the exact counts below
        // concern one call only.
        capture.clear();
        pair.server->ClearJournal();
        damaging->damage = c.damage;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(settings->getSetting(keys).empty());
        testing::internal::GetCapturedStderr();
        // The caller sees the same single record whatever the damage was; the cause stays on the
        // server side.
        EXPECT_EQ(capture.messages(), std::vector<std::string>{"The connection was lost unexpectedly during method call but "
                                                               "'Settings.getSetting' has a return value or out params!"});
        EXPECT_EQ(pair.server->GetJournal().freed.size(), c.freedByTheStub ? 1u : 0u);
    }
    // Assigning nullptr empties the function, so the next request travels intact over the same
    // proxy and stub.
    damaging->damage = nullptr;
    EXPECT_TRUE(implementation->keysSeen.empty()) << "no damaged request reached the implementation";
    // The intact call returns an empty list as well, because no items were set. Only keysSeen on
    // the next line tells it from a failed one.
    EXPECT_TRUE(settings->getSetting(keys).empty());
    EXPECT_EQ(implementation->keysSeen, std::vector<SettingKeys>{keys}) << "the stub still serves";
}

}  // namespace
