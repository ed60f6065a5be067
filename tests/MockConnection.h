// A GMock double of the runtime's connection, for unit tests of proxies, stubs and references.
// By default it allocates real streams, answers module number 7 for every key and is the client.
#pragma once

#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace pelk_test {

using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::ConnectionHandler;
using vusk::dravel::quorv::IProxy;
using vusk::dravel::quorv::IStub;

class MockConnection : public ConnectionHandler {
public:
    MockConnection() {
        using testing::_;
        ON_CALL(*this, Allocate(_)).WillByDefault([](int n) { return std::make_shared<ByteStream>(n); });
        ON_CALL(*this, GetModuleId(_)).WillByDefault(testing::Return(7));
        ON_CALL(*this, IsServer()).WillByDefault(testing::Return(false));
    }

    MOCK_METHOD(std::shared_ptr<ByteStream>, Allocate, (int n), (override));
    MOCK_METHOD(std::shared_ptr<ByteStream>, Send, (std::shared_ptr<ByteStream> request, bool wait), (override));
    MOCK_METHOD(void, Free, (std::shared_ptr<ByteStream> stream), (override));
    MOCK_METHOD(unsigned char, GetModuleId, (const std::string& moduleKey), (override));
    MOCK_METHOD(bool, IsServer, (), (override));
    MOCK_METHOD(std::shared_ptr<IProxy>, GetOrCreateProxy, (int id, ProxyFactory factory), (override));
    MOCK_METHOD(std::shared_ptr<IStub>, GetOrCreateStub,
                (void* object, const std::string& interfaceName, StubFactory factory), (override));
    MOCK_METHOD(std::shared_ptr<IStub>, GetStub, (int id), (override));
    MOCK_METHOD(void, RemoveProxy, (int id), (override));
    MOCK_METHOD(void, DecreaseStubReferenceCount,
                (std::shared_ptr<IStub> stub, int count, const std::string& interfaceName), (override));
};

}  // namespace pelk_test
