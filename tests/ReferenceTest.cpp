// Interface references as object numbers, on the ISettings instance of the reference template.
#include "MockConnection.h"
#include "SettingsProxy.h"
#include "SettingsStub.h"
#include "TestSupport.h"

#include <pelk/ISettings.h>
#include <pelk/SettingsMarshaller.h>
#include <pelk/ToString.h>

#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using testing::_;
using testing::Return;
using vusk::dravel::quorv::LoopbackConnection;

// Checks how an ISettings reference becomes a four-byte object number on the wire and a reference
// again at the other end. The helpers encoded and decoded run the marshaller on one end of a
// loopback pair, and the tests compare the bytes, the resulting pointers and the captured log
// records. The server end turns an object into the number of its stub, while the client end
// accepts a proxy of its own connection and writes -1 for anything else. Where the exact calls on
// the connection matter, a mocked connection takes the place of the pair.
struct NoSettings : ISettings {
    SettingItems getSetting(const SettingKeys&) override { return {}; }
    void setSetting(const SettingItems&) override {}
    PossibleValues getPossibleValues(const std::string&) override { return {}; }
};

// A stub and a proxy of some other interface.
struct OtherStub : IStub {
    explicit OtherStub(int id) : id_(id) {}
    int GetId() override { return id_; }
    // Returns a real pointer, so a decode that ends empty cannot be explained by a stub without an
    // object.
    void* GetObject() override { return this; }
    std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream>, std::shared_ptr<ConnectionHandler>) override {
        return nullptr;
    }
    void IncreaseReferenceCount() override {}
    int DecreaseReferenceCount(int) override { return 1; }
    bool IsValid() override { return true; }
    int id_;
};

struct OtherProxy : IProxy {
    std::shared_ptr<ConnectionHandler> GetConnectionHandler() override { return nullptr; }
    void IncreaseReferenceCount() override {}
    void Release() override {}
};

class References : public testing::Test {
protected:
    // Runs before the members are destroyed, so the capture is still in place while the connection
    // closes.
    void TearDown() override { pair.client->Close(); }

    // The four bytes that Encode writes.
    static Bytes encoded(const std::shared_ptr<ISettings>& reference, const std::shared_ptr<ConnectionHandler>& on) {
        auto s = std::make_shared<ByteStream>(4);
        SettingsMarshaller::Encode(s, reference, on);
        return s->Bytes();
    }

    // Builds a new stream for each call, so the same bytes can be decoded again from their start.
    static std::shared_ptr<ISettings> decoded(const Bytes& wire, const std::shared_ptr<ConnectionHandler>& on) {
        return SettingsMarshaller::Decode(streamWith(wire), on);
    }

    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    std::shared_ptr<ISettings> implementation = std::make_shared<NoSettings>();
    keblog::Capture capture;
};

TEST_F(References, TheImplementationTravelsAsItsStubsNumberAndArrivesAsAProxy) {
    // Encoding has to come first: it creates the stub that FindStub then looks up by object
    // address and interface name.
    const Bytes wire = encoded(implementation, pair.server);
    auto stub = pair.server->FindStub(implementation.get(), "Settings");
    ASSERT_TRUE(stub);
    EXPECT_EQ(wire, le32(stub->GetId()));
    EXPECT_NE(std::dynamic_pointer_cast<SettingsStub>(stub), nullptr);
    EXPECT_EQ(encoded(implementation, pair.server), wire) << "one stub per object";

    auto remote = decoded(wire, pair.client);
    auto proxy = std::dynamic_pointer_cast<SettingsProxy>(remote);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetId(), stub->GetId());
    EXPECT_EQ(proxy->GetConnectionHandler(), pair.client);
    EXPECT_EQ(decoded(wire, pair.client), remote) << "one proxy per number";
    EXPECT_EQ(encoded(remote, pair.client), wire) << "the proxy travels back as its number";
    // On the server end the number leads to the stub, and the stub gives back its object, so the
    // pointer is the original one and not a proxy around it.
    EXPECT_EQ(decoded(wire, pair.server), implementation) << "and arrives as the very object";
    EXPECT_EQ(capture.size(), 0u);
    // The size does not depend on the reference, because an empty one still takes up a number,
    // namely -1.
    EXPECT_EQ(SettingsMarshaller::SizeOf(remote), 4);
    EXPECT_EQ(SettingsMarshaller::SizeOf(nullptr), 4);
}

TEST_F(References, AnEmptyReferenceTravelsAsMinusOneAndArrivesEmptyWithARecord) {
    EXPECT_EQ(encoded(nullptr, pair.server), le32(-1));
    EXPECT_EQ(pair.server->StubCount(), 0u) << "no stub over no object";
    EXPECT_EQ(encoded(nullptr, pair.client), le32(-1));
    EXPECT_EQ(capture.size(), 0u) << "an empty reference is no failure to encode";

    EXPECT_EQ(decoded(le32(-1), pair.client), nullptr);
    EXPECT_EQ(decoded(le32(-1), pair.server), nullptr);
    EXPECT_EQ(decoded(le32(12345), pair.server), nullptr) << "a number without stub";
    const auto records = capture.records();
    // One record for each of the three failed decodes. The wire has no separate form for a
    // deliberate empty reference, so -1 is logged just like the unknown number 12345.
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records) {
        EXPECT_EQ(record.message, "Failed to decode Settings");
        EXPECT_EQ(record.function, "vusk::iface::pelk::SettingsMarshaller::Decode");
        EXPECT_EQ(record.code, 11504);
    }
}

TEST_F(References, OnlyAProxyOfThisConnectionCanTravelFromTheClient) {
    auto elsewhere = LoopbackConnection::MakePair();
    // A real proxy with a valid number, but one that belongs to the other pair and would mean
    // nothing on this connection.
    auto foreign = decoded(encoded(implementation, elsewhere.server), elsewhere.client);
    ASSERT_TRUE(foreign);
    encoded(implementation, pair.server);  // so that numbers exist on this connection too
    for (const auto& reference : {foreign, implementation}) {
        // Clearing in each round lets the size check count the record of this reference alone.
        capture.clear();
        EXPECT_EQ(encoded(reference, pair.client), le32(-1));
        ASSERT_EQ(capture.size(), 1u);
        EXPECT_EQ(capture.records()[0].message, "Failed to encode Settings");
        EXPECT_EQ(capture.records()[0].function, "vusk::iface::pelk::SettingsMarshaller::Encode");
    }
    // The foreign proxy goes while its own connection is still open. TearDown closes just the
    // fixture's pair, so the second pair is closed here.
    foreign.reset();
    elsewhere.client->Close();
}

TEST_F(References, ANumberOfAnotherInterfaceArrivesEmpty) {
    // The number 77 is found on the server, but its stub is not one for ISettings, so the decode
    // ends empty instead of casting blindly.
    pair.server->InstallStub(std::make_shared<OtherStub>(77));
    EXPECT_EQ(decoded(le32(77), pair.server), nullptr);

    auto mock = std::make_shared<testing::NiceMock<MockConnection>>();
    // Number 3 gives a proxy of the wrong type and 4 gives none; both have to end in the same
    // empty reference and record.
    EXPECT_CALL(*mock, GetOrCreateProxy(3, _)).WillOnce(Return(std::make_shared<OtherProxy>()));
    EXPECT_CALL(*mock, GetOrCreateProxy(4, _)).WillOnce(Return(nullptr));
    EXPECT_EQ(decoded(le32(3), mock), nullptr);
    EXPECT_EQ(decoded(le32(4), mock), nullptr);
    EXPECT_EQ(capture.messages(), std::vector<std::string>(3, "Failed to decode Settings"));
}

TEST_F(References, ANegativeNumberAsksTheRuntimeForNoProxy) {
    auto mock = std::make_shared<testing::NiceMock<MockConnection>>();
    EXPECT_CALL(*mock, GetOrCreateProxy(_, _)).Times(0);
    EXPECT_CALL(*mock, IsServer()).WillRepeatedly(Return(false));
    // -2 and INT_MIN show that the whole negative range is refused before the connection is asked,
    // not just the -1 that stands for empty.
    for (int id : {-1, -2, INT_MIN}) EXPECT_EQ(decoded(le32(id), mock), nullptr);
    EXPECT_EQ(capture.size(), 3u);
}

TEST_F(References, TheServerFlagDecidesTheRoad) {
    auto mock = std::make_shared<testing::NiceMock<MockConnection>>();
    ON_CALL(*mock, IsServer()).WillByDefault(Return(true));
    EXPECT_CALL(*mock, GetOrCreateStub(implementation.get(), "Settings", _))
        .WillOnce([](void* object, const std::string&, ConnectionHandler::StubFactory factory) {
            // The mock chooses the number, so finding 41 on the wire proves that the encoder
            // writes the number of the stub it was handed.
            auto made = factory(41);
            EXPECT_EQ(made->GetObject(), object);
            return made;
        });
    EXPECT_EQ(encoded(implementation, mock), le32(41));
    EXPECT_CALL(*mock, GetOrCreateStub(_, _, _)).Times(0);
    EXPECT_EQ(encoded(nullptr, mock), le32(-1));

    // gmock tries the newest expectation first, so this one takes over from the Times(0) above.
    EXPECT_CALL(*mock, GetOrCreateStub(_, _, _)).WillOnce(Return(nullptr));
    EXPECT_EQ(encoded(implementation, mock), le32(-1)) << "a closed connection makes no stub";
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"Failed to encode Settings"});
}

TEST_F(References, ANullConnectionIsRefused) {
    // A missing connection throws, unlike a reference that cannot travel, which is written as -1
    // with a record.
    EXPECT_THROW(encoded(implementation, nullptr), std::invalid_argument);
    EXPECT_THROW(decoded(le32(1), nullptr), std::invalid_argument);
}

TEST_F(References, ToStringIsThePointerValue) {
    std::shared_ptr<ISettings> same = implementation;
    std::ostringstream expected;
    // How a stream prints a pointer depends on the platform, so the expected text is produced the
    // same way rather than spelled out.
    expected << static_cast<const void*>(implementation.get());
    EXPECT_EQ(ToString(implementation), expected.str());
    EXPECT_EQ(ToString(same), ToString(implementation));
    std::ostringstream null;
    null << static_cast<const void*>(nullptr);
    EXPECT_EQ(ToString(std::shared_ptr<ISettings>()), null.str());
    // The fixture's object is still alive, so the new one cannot have been given the same address.
    EXPECT_NE(ToString(std::shared_ptr<ISettings>(std::make_shared<NoSettings>())), expected.str());
}

}  // namespace
