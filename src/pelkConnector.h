// The process's one connector to the media catalog service.
#pragma once

#include <pelk/IMediaCatalog.h>
#include <pelk/Runtime.h>
#include <quorv/Connector.h>

#include <memory>
#include <string>

namespace vusk::iface::pelk {

// The interface version a client expects and the one a server sends in the handshake reply.
extern const std::string CLIENT_VERSION;
extern const std::string SERVER_VERSION;
// Identifies the protocol; a server hands it to the runtime before it registers.
extern const char PROTOCOL_CHECKSUM[];

class IMediaCatalogConnector final : public vusk::dravel::quorv::Connector {
public:
    IMediaCatalogConnector();
    ~IMediaCatalogConnector() override;

    std::shared_ptr<IMediaCatalog> Connect(std::string address);
    void RegisterServer(std::shared_ptr<IMediaCatalog> implementation, bool flag);
    void UnregisterServer();

private:
    friend struct MediaCatalogStubFactory;
    std::shared_ptr<IMediaCatalog> serverImplementation;
};

// Makes the root stub of each new connection over the implementation registered at that moment.
struct MediaCatalogStubFactory {
    IMediaCatalogConnector* connector;
    std::shared_ptr<vusk::dravel::quorv::IStub> operator()(unsigned id,
                                                           std::shared_ptr<ConnectionHandler> connection) const;
};

// The connector, made when the library is loaded and held until it is unloaded.
IMediaCatalogConnector& mediaCatalogConnector();

}  // namespace vusk::iface::pelk
