// Arbitrary requests for every stub, in the layout of RequestTargets.h. A damaged request must
// fail in order (a stream or length error); a reply must be exactly as long as it was allocated.
#include "ClientSessionDetailedStub.h"
#include "ClientSessionStub.h"
#include "EngineMediaListClientStub.h"
#include "MediaCatalogStub.h"
#include "MediaIteratorStub.h"
#include "ServerSessionStub.h"
#include "SettingsStub.h"

#include "Implementations.h"
#include "RequestTargets.h"

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace pelk_fuzz;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::IStub;
using vusk::dravel::quorv::LoopbackConnection;

struct Target {
    std::shared_ptr<IStub> stub;
    std::shared_ptr<LoopbackConnection> connection;
};

// A fresh loopback pair for each input, with a stub of every interface on its implementing side,
// so that no count, stub or release of one input reaches the next. Closing the pair lets every
// stub go.
class Targets {
public:
    Targets() : pair_(LoopbackConnection::MakePair()) {
        pair_.client->SetQuiet(true);
        pair_.server->SetQuiet(true);
        auto catalog = std::make_shared<Catalog>();
        auto session = std::make_shared<Session>();
        const auto& server = pair_.server;
        const auto& client = pair_.client;
        all_[kMediaCatalogStub] = {std::make_shared<MediaCatalogStub>(catalog, 0, server), server};
        all_[kServerSessionStub] = {std::make_shared<ServerSessionStub>(session, 1, server), server};
        all_[kMediaIteratorStub] = {std::make_shared<MediaIteratorStub>(session->iterator, 2, server), server};
        all_[kSettingsStub] = {std::make_shared<SettingsStub>(catalog->settings, 3, server), server};
        all_[kEngineMediaListClientStub] = {
            std::make_shared<EngineMediaListClientStub>(std::make_shared<EngineClient>(), 1, client), client};
        all_[kClientSessionStub] = {std::make_shared<ClientSessionStub>(std::make_shared<Client>(), 2, client),
                                    client};
        all_[kClientSessionDetailedStub] = {
            std::make_shared<ClientSessionDetailedStub>(std::make_shared<DetailedClient>(), 3, client), client};
        for (const Target& t : all_) t.connection->InstallStub(t.stub);
    }
    ~Targets() { pair_.client->Close(); }
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;

    const Target& chosen(std::uint8_t selector) const { return all_[selector % all_.size()]; }

private:
    LoopbackConnection::Pair pair_;
    std::array<Target, kRequestTargetCount> all_;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static keblog::Capture* quiet = new keblog::Capture;  // fatal records are expected here
    const Targets targets;
    const Target& target = targets.chosen(data[0]);
    auto request = ByteStream::FromBytes(data + 1, size - 1);
    try {
        const std::shared_ptr<ByteStream> reply = target.stub->Receive(request, target.connection);
        if (reply && reply->Size() != reply->Capacity()) fail("a reply is shorter than it was allocated");
    } catch (const std::out_of_range&) {
        // A short request or a negative length: an orderly failure.
    } catch (const std::length_error&) {
        // A value too large for the wire's 32-bit sizes.
    }
    quiet->clear();  // within the input, so that its allocations are freed by its end
    return 0;
}
