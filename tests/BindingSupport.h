// Helpers for the tests of the interface bindings: a table of an interface's methods with the
// checks run over it, a mocked connection that records what a proxy sends and answers from a
// queue, and sample catalog records.
#pragma once

#include "MockConnection.h"
#include "TestSupport.h"

#include <keblog/capture.h>
#include <pelk/IMediaIterator.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/Parameter.h>
#include <pelk/ProductSpecificParameters.h>
#include <pelk/ReadResult.h>
#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelk_test {

// Compares a proxy's result with the implementation's, when the call was answered at all.
class ResultCheck {
public:
    explicit ResultCheck(bool answered) : answered_(answered) {}

    bool answered() const { return answered_; }

    template <class T>
    void operator()(const T& got, const T& want) const {
        if (answered_) {
            EXPECT_EQ(got, want);
        }
    }

private:
    bool answered_;
};

// One method of an interface: `expect` tells the implementation's mock what it is called with and
// what it answers, `call` makes the same call through the interface and checks the result.
template <class InterfaceType, class ImplementationType>
struct MethodCase {
    using Interface = InterfaceType;
    using Implementation = ImplementationType;

    std::string name;
    int number;
    bool hasResult;
    std::function<void(Implementation&)> expect;
    std::function<void(Interface&, const ResultCheck&)> call;
};

inline std::string lostConnectionMessage(const std::string& interfaceName, const std::string& method) {
    return "The connection was lost unexpectedly during method call but '" + interfaceName + "." + method +
           "' has a return value or out params!";
}

// What a read brings back when its reply never came: one problem that claims nothing of a file.
inline vusk::iface::pelk::ReadResultList lostReadResults() {
    vusk::iface::pelk::ReadResult lost;
    lost.setError(vusk::iface::pelk::READERROR_NO_FILE);
    lost.setLine(0);
    lost.setMessage("The connection was lost unexpectedly before the server answered");
    return {lost};
}

// Each case through `proxy` to `implementation` over a recording loopback pair: one exact request
// with the method's number to `objectId`, the implementation called as expected, the result back,
// a reply that is empty exactly for the methods without result, and every stream freed by its
// receiver.
template <class Case>
void expectEachCallCarried(const std::vector<Case>& cases, typename Case::Interface& proxy,
                           typename Case::Implementation& implementation,
                           const vusk::dravel::quorv::LoopbackConnection::Pair& pair, int objectId,
                           const keblog::Capture& capture) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pair.client->ClearJournal();
        pair.server->ClearJournal();
        c.expect(implementation);
        c.call(proxy, ResultCheck(true));
        testing::Mock::VerifyAndClearExpectations(&implementation);

        const vusk::dravel::quorv::Journal client = pair.client->GetJournal();
        ASSERT_EQ(client.sent.size(), 1u);
        const Bytes request = client.sent[0]->Bytes();
        ASSERT_GE(request.size(), 9u);
        EXPECT_EQ(Bytes(request.begin(), request.begin() + 9),
                  concat({le32(objectId), {vusk::dravel::quorv::LoopbackConnection::DefaultModuleId("pelk")},
                          le32(c.number)}));
        ASSERT_EQ(client.replies.size(), 1u);
        EXPECT_EQ(client.replies[0]->Size() != 0, c.hasResult);
        EXPECT_EQ(client.freed, client.replies) << "the proxy frees its reply and never its request";
        EXPECT_EQ(pair.server->GetJournal().freed, client.sent) << "the stub frees the request";
    }
    EXPECT_EQ(capture.size(), 0u);
}

// A mocked connection on the client side whose Send records each request and answers from
// `replies` (an empty stream once they run out), or with nothing while `lost` is set; Free keeps
// what it is given.
class ScriptedConnection : public MockConnection {
public:
    ScriptedConnection() {
        using testing::_;
        ON_CALL(*this, Send(_, _)).WillByDefault([this](std::shared_ptr<ByteStream> request, bool wait) {
            EXPECT_TRUE(wait);
            EXPECT_EQ(request->Size(), request->Capacity()) << "filled to exactly its size";
            sent.push_back(request->Bytes());
            std::shared_ptr<ByteStream> reply;
            if (!lost) {
                if (replies.empty()) {
                    reply = std::make_shared<ByteStream>(0);
                } else {
                    reply = replies.front();
                    replies.pop_front();
                }
            }
            return reply;
        });
        ON_CALL(*this, Free(_)).WillByDefault([this](std::shared_ptr<ByteStream> stream) { freed.push_back(stream); });
    }

    std::vector<Bytes> sent;
    std::deque<std::shared_ptr<ByteStream>> replies;
    std::vector<std::shared_ptr<ByteStream>> freed;
    bool lost = false;
};

using ScriptedMock = testing::NiceMock<ScriptedConnection>;

// Every case through `proxy` on a connection that lost its peer: one record for each method with a
// result, naming the interface and the method in its text and the proxy's method as its function,
// none for the others; whatever Send returned is freed all the same.
template <class Case>
void expectLostConnectionRecords(const std::vector<Case>& cases, typename Case::Interface& proxy, ScriptedMock& connection, const std::string& interfaceName,
                                 keblog::Capture& capture) {
    connection.lost = true;
    capture.clear();
    connection.freed.clear();
    std::vector<std::string> messages;
    std::vector<std::string> functions;
    for (const auto& c : cases) {
        c.call(proxy, ResultCheck(false));
        if (c.hasResult) {
            messages.push_back(lostConnectionMessage(interfaceName, c.name));
            functions.push_back("vusk::iface::pelk::" + interfaceName + "Proxy::" + c.name);
        }
    }
    EXPECT_EQ(capture.messages(), messages);
    const auto records = capture.records();
    for (std::size_t i = 0; i < records.size() && i < functions.size(); ++i) {
        EXPECT_EQ(records[i].function, functions[i]);
        EXPECT_THAT(records[i].file, testing::EndsWith(interfaceName + "Proxy.cpp")) << "the call site";
        EXPECT_EQ(records[i].code, 11504);
        EXPECT_EQ(records[i].component, "PELK");
    }
    EXPECT_EQ(connection.freed, std::vector<std::shared_ptr<ByteStream>>(cases.size()))
        << "each call hands its missing reply to Free";
}

class MockMediaIterator : public vusk::iface::pelk::IMediaIterator {
public:
    using Media = vusk::iface::pelk::Media;
    MOCK_METHOD(void, setQuery, (const vusk::iface::pelk::MediaQuery& query), (override));
    MOCK_METHOD(bool, getNextMedia, (Media & media), (override));
    MOCK_METHOD(bool, nextMedia, (), (override));
    MOCK_METHOD(Media, getMedia, (), (override));
    MOCK_METHOD(void, setMedia, (const Media& media), (override));
    MOCK_METHOD(void, removeMedia, (), (override));
    MOCK_METHOD(void, insertMedia, (const Media& media), (override));
    MOCK_METHOD(void, moveMedia, (vusk::iface::pelk::Direction direction), (override));
    MOCK_METHOD(void, rollback, (), (override));
    MOCK_METHOD(vusk::iface::pelk::CommitResult, commit, (), (override));
};

// An implementation of the server's handed to the client over a recording loopback pair:
// `remote` is the client's proxy for it, `id` the number of its stub.
template <class Marshaller, class Interface, class Implementation>
class BindingOverLoopback : public testing::Test {
protected:
    explicit BindingOverLoopback(std::string interfaceName) : name(std::move(interfaceName)) {}

    void SetUp() override {
        pair.client->SetRecording(true);
        pair.server->SetRecording(true);
        auto s = pair.server->Allocate(4);
        Marshaller::Encode(s, implementation, pair.server);
        remote = Marshaller::Decode(s, pair.client);
        ASSERT_NE(remote, nullptr);
        const auto stub = stubOf(pair.server, std::shared_ptr<Interface>(implementation), name);
        ASSERT_NE(stub, nullptr);
        id = stub->GetId();
    }

    void TearDown() override {
        remote.reset();
        pair.client->Close();
        EXPECT_EQ(pair.client->LiveProxyCount(), 0u);
        EXPECT_EQ(pair.server->LiveProxyCount(), 0u);
    }

    // The stub that `connection` keeps for an object under an interface name.
    template <class Object>
    static std::shared_ptr<vusk::dravel::quorv::IStub> stubOf(
        const std::shared_ptr<vusk::dravel::quorv::LoopbackConnection>& connection, const std::shared_ptr<Object>& object,
        const std::string& interfaceName) {
        return connection->FindStub(static_cast<void*>(object.get()), interfaceName);
    }

    // The client drops its proxy: one release request with the count 1 and an empty reply; the
    // server's stub goes, and with it its hold on the implementation.
    void expectDroppingReleases(int releaseNumber) {
        std::weak_ptr<Implementation> watch = implementation;
        implementation.reset();
        EXPECT_FALSE(watch.expired()) << "the stub holds the implementation";
        pair.client->ClearJournal();
        remote.reset();
        const vusk::dravel::quorv::Journal client = pair.client->GetJournal();
        ASSERT_EQ(client.sent.size(), 1u);
        EXPECT_EQ(client.sent[0]->Bytes(),
                  concat({le32(id), {vusk::dravel::quorv::LoopbackConnection::DefaultModuleId("pelk")}, le32(releaseNumber), le32(1)}));
        ASSERT_EQ(client.replies.size(), 1u);
        EXPECT_EQ(client.replies[0]->Size(), 0u);
        EXPECT_EQ(client.removedProxies, std::vector<int>{id});
        const vusk::dravel::quorv::Journal server = pair.server->GetJournal();
        ASSERT_EQ(server.releases.size(), 1u);
        EXPECT_EQ(server.releases[0].stubId, id);
        EXPECT_EQ(server.releases[0].count, 1);
        EXPECT_EQ(server.releases[0].interfaceName, name);
        EXPECT_EQ(server.releases[0].remaining, 0);
        EXPECT_TRUE(watch.expired());
    }

    std::string name;
    vusk::dravel::quorv::LoopbackConnection::Pair pair = vusk::dravel::quorv::LoopbackConnection::MakePair();
    std::shared_ptr<testing::StrictMock<Implementation>> implementation =
        std::make_shared<testing::StrictMock<Implementation>>();
    std::shared_ptr<Interface> remote;
    int id = 0;
    keblog::Capture capture;
};

// A proxy with the object number 5 on a scripted connection, which answers module number 7.
template <class Proxy>
class ProxyOnMock : public testing::Test {
protected:
    std::shared_ptr<ScriptedMock> connection = std::make_shared<ScriptedMock>();
    std::shared_ptr<Proxy> proxy = std::make_shared<Proxy>(5, connection);
    keblog::Capture capture;
};

// A stub over a strict mock of its implementation. Its stored connection is strict; the
// connection that hands it requests is the server side and takes any call.
template <class Stub, class Implementation>
class StubOnMock : public testing::Test {
protected:
    explicit StubOnMock(std::string interfaceName) : name(std::move(interfaceName)) {}

    void SetUp() override { ON_CALL(*given, IsServer()).WillByDefault(testing::Return(true)); }

    // The request as the runtime hands it over: after the object number. The module number is
    // not looked at.
    static std::shared_ptr<ByteStream> request(int method, const Bytes& arguments = {}) {
        return streamWith(concat({{0xA5}, le32(method), arguments}));
    }

    // The add-reference number and each of `others` get their record and no reply; the request
    // is neither freed nor answered.
    void expectNotServed(int addReference, const std::vector<int>& others) {
        EXPECT_CALL(*given, Free(testing::_)).Times(0);
        EXPECT_CALL(*given, Allocate(testing::_)).Times(0);
        capture.clear();
        EXPECT_EQ(stub->Receive(request(addReference), given), nullptr);
        for (int method : others) EXPECT_EQ(stub->Receive(request(method), given), nullptr) << method;
        std::vector<std::string> messages(others.size() + 1, "Unsupported method");
        messages[0] = "ADD_REF should not occur!";
        EXPECT_EQ(capture.messages(), messages);
        for (const auto& record : capture.records()) EXPECT_EQ(record.function, qualified("Stub::Receive"));
        testing::Mock::VerifyAndClearExpectations(given.get());
    }

    // A release with `count` reaches the stored connection with the stub itself and the
    // interface's name, and is answered with an empty reply after which the request is freed.
    void expectReleasePassedOn(int releaseNumber, int count) {
        auto req = request(releaseNumber, le32(count));
        vusk::dravel::quorv::IStub* const self = stub.get();
        EXPECT_CALL(*stored,
                    DecreaseStubReferenceCount(testing::Truly([self](const std::shared_ptr<vusk::dravel::quorv::IStub>& s) {
                                                   return s.get() == self;
                                               }),
                                               count, name));
        {
            testing::InSequence order;
            EXPECT_CALL(*given, Allocate(0));
            EXPECT_CALL(*given, Free(req));
        }
        auto reply = stub->Receive(req, given);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Size(), 0u);
        testing::Mock::VerifyAndClearExpectations(given.get());
        testing::Mock::VerifyAndClearExpectations(stored.get());

        capture.clear();
        EXPECT_EQ(stub->DecreaseReferenceCount(2), -1);
        ASSERT_EQ(capture.size(), 1u);
        EXPECT_EQ(capture.records()[0].message, "Negative reference count");
        EXPECT_EQ(capture.records()[0].function, qualified("Stub::DecreaseReferenceCount"));
    }

    std::string qualified(const std::string& member) const { return "vusk::iface::pelk::" + name + member; }

    std::string name;
    std::shared_ptr<testing::StrictMock<Implementation>> implementation =
        std::make_shared<testing::StrictMock<Implementation>>();
    std::shared_ptr<testing::StrictMock<MockConnection>> stored = std::make_shared<testing::StrictMock<MockConnection>>();
    std::shared_ptr<testing::NiceMock<MockConnection>> given = std::make_shared<testing::NiceMock<MockConnection>>();
    std::shared_ptr<Stub> stub = std::make_shared<Stub>(implementation, 4, stored);
    keblog::Capture capture;
};

// A medium with something in every kind of field, the product-specific record included.
inline vusk::iface::pelk::Media sampleMedia(int id) {
    using namespace vusk::iface::pelk;
    Media media;
    media.setName("medium " + std::to_string(id));
    media.setType("coated");
    media.setId(id);
    media.setIsTab(true);
    media.setWidth(210);
    media.setLength(297);
    media.setWeight(120 + id);
    media.setThickness(-id);
    media.setInsertType(INSERTTYPE_WARM);
    ProductSpecificParameters specific;
    specific.setSurface(SURFACE_COATED_1SIDED);
    specific.setOriented(true);
    media.setProductSpecificParameters(specific);
    Parameter gloss;
    gloss.setKey("gloss");
    gloss.setValue(std::string("hi\0gh", 5));
    media.setMediaParameters({gloss, Parameter()});
    media.setHasUndefinedParameters(true);
    return media;
}

}  // namespace pelk_test
