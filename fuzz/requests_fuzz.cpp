// Arbitrary requests for every stub; the first byte chooses the stub, the rest is the request after
// its object number (module number, method number, arguments). A damaged request must fail in
// order (a stream or length error); a reply must be exactly as long as it was allocated.
#include <pelk/pelk.h>

#include "ClientSessionDetailedStub.h"
#include "ClientSessionStub.h"
#include "EngineMediaListClientStub.h"
#include "MediaCatalogStub.h"
#include "MediaIteratorStub.h"
#include "ServerSessionStub.h"
#include "SettingsStub.h"

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::IStub;
using vusk::dravel::quorv::LoopbackConnection;

// Implementations that accept everything and answer with default values.
struct Settings : ISettings {
    SettingItems getSetting(const SettingKeys& keys) override { return SettingItems(keys.size() % 4); }
    void setSetting(const SettingItems&) override {}
    PossibleValues getPossibleValues(const std::string&) override { return {}; }
};

struct Iterator : IMediaIterator {
    void setQuery(const MediaQuery&) override {}
    bool getNextMedia(Media& media) override {
        media.setName("next");
        return true;
    }
    bool nextMedia() override { return false; }
    Media getMedia() override { return {}; }
    void setMedia(const Media&) override {}
    void removeMedia() override {}
    void insertMedia(const Media&) override {}
    void moveMedia(Direction) override {}
    void rollback() override {}
    CommitResult commit() override { return COMMITRESULT_OK; }
};

struct Session : IServerSession {
    std::shared_ptr<IMediaIterator> iterator = std::make_shared<Iterator>();
    void unregisterClient() override {}
    MediaFormatList getMediaFormats(int, int, int, int) override { return MediaFormatList(1); }
    SpecialMediaIds getAvailableSpecialMedia() override { return {SPECIALMEDIAID_BANNER}; }
    Media getSpecialMedia(SpecialMediaId) override { return {}; }
    void setSpecialMedia(SpecialMediaId, const Media&) override {}
    bool writeSpecialMedia(const std::string&) override { return true; }
    ReadResultList readSpecialMedia(const std::string&) override { return ReadResultList(1); }
    std::shared_ptr<IMediaIterator> openCatalog() override { return iterator; }
    void closeCatalog(bool) override {}
    bool writeCatalogInPreKiroFormat(const std::string&) override { return false; }
    ReadMpackResult readMediaPack(const std::string&) override { return READMPACKRESULT_UNABLE_TO_LOAD; }
    bool writeMediaPack(const std::string&, const MediaIds&, const std::string&) override { return true; }
    bool isMediaEditAllowed() override { return true; }
    void setMediaEditAllowed(bool) override {}
    bool isMpackExportAllowed() override { return false; }
    void setMpackExportAllowed(bool) override {}
    bool writeCatalog(const std::string&) override { return true; }
    ReadResultList readCatalog(const std::string&, bool) override { return {}; }
    bool isMediacatalogFull() override { return false; }
    Media getDefaultMedia() override { return {}; }
    ParameterDetails getParameterDetails() override { return ParameterDetails(1); }
    MediaList getEngineMediaList() override { return MediaList(1); }
    void setEngineMediaList(const MediaList&) override {}
    void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient>) override {}
};

struct Catalog : IMediaCatalog {
    std::shared_ptr<ISettings> settings = std::make_shared<Settings>();
    std::shared_ptr<IServerSession> session = std::make_shared<Session>();
    std::shared_ptr<ISettings> getSettingsServer(const std::string&) override { return settings; }
    std::shared_ptr<IServerSession> registerClient(const std::string&, std::shared_ptr<IClientSession>) override {
        return session;
    }
    std::shared_ptr<IServerSession> registerClientDetailed(const std::string&,
                                                           std::shared_ptr<IClientSessionDetailed>) override {
        return session;
    }
};

struct EngineClient : IEngineMediaListClient {
    void engineMediaListChanged(const MediaList&) override {}
};
struct Client : IClientSession {
    void catalogChanged() override {}
    void specialMediaChanged(SpecialMediaId) override {}
};
struct DetailedClient : IClientSessionDetailed {
    void catalogChanged(const CatalogChanges&, bool) override {}
    void specialMediaChanged(SpecialMediaId) override {}
};

struct Target {
    std::shared_ptr<IStub> stub;
    std::shared_ptr<LoopbackConnection> connection;
};

// One loopback pair for the whole run, with a stub of every interface on its implementing side.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = [] {
        auto pair = LoopbackConnection::MakePair();
        pair.client->SetQuiet(true);
        pair.server->SetQuiet(true);
        auto catalog = std::make_shared<Catalog>();
        auto session = std::make_shared<Session>();
        auto server = pair.server;
        auto client = pair.client;
        std::vector<Target> out = {
            {std::make_shared<MediaCatalogStub>(catalog, 0, server), server},
            {std::make_shared<ServerSessionStub>(session, 1, server), server},
            {std::make_shared<MediaIteratorStub>(session->iterator, 2, server), server},
            {std::make_shared<SettingsStub>(catalog->settings, 3, server), server},
            {std::make_shared<EngineMediaListClientStub>(std::make_shared<EngineClient>(), 1, client), client},
            {std::make_shared<ClientSessionStub>(std::make_shared<Client>(), 2, client), client},
            {std::make_shared<ClientSessionDetailedStub>(std::make_shared<DetailedClient>(), 3, client), client},
        };
        for (const Target& t : out) t.connection->InstallStub(t.stub);
        return out;
    }();
    return all;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static keblog::Capture* quiet = new keblog::Capture;  // fatal records are expected here
    quiet->clear();
    const std::vector<Target>& all = targets();
    const Target& target = all[data[0] % all.size()];
    auto request = ByteStream::FromBytes(data + 1, size - 1);
    try {
        const std::shared_ptr<ByteStream> reply = target.stub->Receive(request, target.connection);
        if (reply && reply->Size() != reply->Capacity()) fail("a reply is shorter than it was allocated");
    } catch (const std::out_of_range&) {
        // A short request or a negative length: an orderly failure.
    } catch (const std::length_error&) {
        // A value too large for the wire's 32-bit sizes.
    }
    return 0;
}
