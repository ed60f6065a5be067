// The root object of the media catalog service, implemented by the server.
//
// A client reaches it with Connect. A server derives its implementation from IMediaCatalog and
// publishes it with RegisterServer, which only a derived class can call.
//
// Calls from the other side (the server's calls into a client's objects, the client's into the
// server's) run on the thread that the runtime chooses. The in-process runtime runs them nested
// inside the call that caused them, on its thread: hold no lock of your own across a call that
// can call you back.
#pragma once

#include <pelk/Export.h>
#include <pelk/IClientSession.h>
#include <pelk/IClientSessionDetailed.h>
#include <pelk/IServerSession.h>
#include <pelk/ISettings.h>

#include <memory>
#include <string>

namespace vusk::iface::pelk {

struct PELK_EXPORT IMediaCatalog {
    virtual std::shared_ptr<ISettings> getSettingsServer(const std::string& name) = 0;
    // `client` stays alive, and with it its connection, for as long as the server keeps the
    // reference; a client that goes away calls unregisterClient on its session first.
    virtual std::shared_ptr<IServerSession> registerClient(const std::string& name,
                                                           std::shared_ptr<IClientSession> client) = 0;
    virtual std::shared_ptr<IServerSession> registerClientDetailed(const std::string& name,
                                                                   std::shared_ptr<IClientSessionDetailed> client) = 0;
    virtual ~IMediaCatalog();

    // Connects to the service and checks its interface version: the server's root object, or an
    // empty pointer when the service cannot be reached.
    static std::shared_ptr<IMediaCatalog> Connect();

protected:
    // Nothing locks RegisterServer and UnregisterServer: neither may overlap Connect or the
    // runtime's calls into the library.
    // Publishes the implementation; it is kept until a later RegisterServer replaces it.
    static void RegisterServer(std::shared_ptr<IMediaCatalog> implementation);
    // Withdraws the registration. The implementation stays kept until a later RegisterServer
    // replaces it or the library is unloaded.
    static void UnregisterServer();
};

}  // namespace vusk::iface::pelk
