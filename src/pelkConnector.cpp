#include "pelkConnector.h"

#include <pelk/MediaCatalogMarshaller.h>

#include "MediaCatalogStub.h"
#include "core/Frame.h"
#include "core/Log.h"
#include "core/Wire.h"

#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>

#include <vector>

namespace vusk::iface::pelk {

namespace {

const char kModuleName[] = "PELK";
const char kServiceName[] = "MediaCatalog";
const std::vector<std::string> kModuleKeys = {"pelk"};

// Initialised in this order when the library is loaded, destroyed in the reverse order.
const std::shared_ptr<IMediaCatalogConnector> processConnector = std::make_shared<IMediaCatalogConnector>();

}  // namespace

const std::string CLIENT_VERSION = PELK_VERSION;
const std::string SERVER_VERSION = PELK_VERSION;
const char PROTOCOL_CHECKSUM[] = "5E0C2A9F71B84D36A1F0C7E29B3D6815";

IMediaCatalogConnector& mediaCatalogConnector() { return *processConnector; }

IMediaCatalogConnector::IMediaCatalogConnector() = default;

IMediaCatalogConnector::~IMediaCatalogConnector() { serverImplementation.reset(); }

std::shared_ptr<IMediaCatalog> IMediaCatalogConnector::Connect(std::string address) {
    constexpr const char* function = PELK_QUALIFIED("IMediaCatalogConnector::Connect");
    const std::shared_ptr<ConnectionHandler> connection = ConnectImpl(kModuleName, address, kModuleKeys);
    if (!connection) {
        PELK_FATAL(function, "Failed to connect to the service %s", kServiceName);
        return nullptr;
    }

    // The handshake is the call header alone: object 0, module 0, method 0.
    std::shared_ptr<ByteStream> request = connection->Allocate(static_cast<int>(detail::kHeaderSize));
    detail::writeHeader(detail::streamOf(request), 0, 0, 0);
    const std::shared_ptr<ByteStream> reply = connection->Send(std::move(request), true);
    if (!reply) {
        PELK_FATAL(function, "The connection was lost unexpectedly during the connect handshake");
        connection->Free(reply);
        return nullptr;
    }

    std::shared_ptr<IMediaCatalog> server;
    const std::string serverVersion = detail::freeAfter(*connection, reply, [&] {
        server = detail::Codec<std::shared_ptr<IMediaCatalog>>::decode(*reply, connection);
        return detail::readString(*reply);
    });
    if (serverVersion != CLIENT_VERSION) {
        const std::string message =
            "Server version differs from client version (" + serverVersion + " != " + CLIENT_VERSION + ")";
        PELK_FATAL(function, "%s", message.c_str());
    }
    return server;
}

void IMediaCatalogConnector::RegisterServer(std::shared_ptr<IMediaCatalog> implementation, bool flag) {
    serverImplementation = std::move(implementation);
    SetProtocolChecksum(PROTOCOL_CHECKSUM);
    RegisterServerImpl(kModuleName, flag, kServiceName, static_cast<void*>(serverImplementation.get()),
                       MediaCatalogStubFactory{this}, kModuleKeys);
}

void IMediaCatalogConnector::UnregisterServer() { UnregisterServerImpl(); }

std::shared_ptr<vusk::dravel::quorv::IStub> MediaCatalogStubFactory::operator()(
    unsigned id, std::shared_ptr<ConnectionHandler> connection) const {
    return std::make_shared<MediaCatalogStub>(connector->serverImplementation, static_cast<int>(id),
                                              std::move(connection));
}

IMediaCatalog::~IMediaCatalog() {}

std::shared_ptr<IMediaCatalog> IMediaCatalog::Connect() {
    PELK_TRACE(PELK_QUALIFIED("IMediaCatalog::Connect"));
    return mediaCatalogConnector().Connect("");
}

void IMediaCatalog::RegisterServer(std::shared_ptr<IMediaCatalog> implementation) {
    mediaCatalogConnector().RegisterServer(std::move(implementation), false);
}

void IMediaCatalog::UnregisterServer() {
    PELK_TRACE(PELK_QUALIFIED("IMediaCatalog::UnregisterServer"));
    mediaCatalogConnector().UnregisterServer();
}

}  // namespace vusk::iface::pelk
