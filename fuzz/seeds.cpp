// Writes the seed corpora of the fuzz targets: real values, encoded, each behind the byte that
// chooses its decoder; the requests that the proxies make; the replies that the stubs give.
#include "ClientSessionDetailedProxy.h"
#include "ClientSessionDetailedStub.h"
#include "ClientSessionStub.h"
#include "ClientSessionProxy.h"
#include "Decoders.h"
#include "EngineMediaListClientProxy.h"
#include "EngineMediaListClientStub.h"
#include "MediaCatalogProxy.h"
#include "MediaCatalogStub.h"
#include "MediaIteratorProxy.h"
#include "MediaIteratorStub.h"
#include "ProxyCalls.h"
#include "Samples.h"
#include "ServerSessionProxy.h"
#include "ServerSessionStub.h"
#include "SettingsProxy.h"
#include "SettingsStub.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <pelk/pelk.h>

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::Journal;
using vusk::dravel::quorv::LoopbackConnection;
using namespace pelk_fuzz;
using detail::Codec;
using vusk::dravel::quorv::ByteStream;

template <class T>
struct Tag {};

// Representative values of each type.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
std::vector<E> samples(Tag<E>) {
    return {static_cast<E>(1), static_cast<E>(-1)};
}
std::vector<SettingKeys> samples(Tag<SettingKeys>) { return {{"a", "", "key"}}; }
std::vector<SettingValues> samples(Tag<SettingValues>) { return {{"x", "y"}}; }
std::vector<EnumValues> samples(Tag<EnumValues>) { return {{"one"}}; }
std::vector<RegionList> samples(Tag<RegionList>) { return {{REGION_ASIA, static_cast<Region>(7)}}; }
std::vector<SpecialMediaIds> samples(Tag<SpecialMediaIds>) { return {{SPECIALMEDIAID_BANNER}}; }
std::vector<MediaIds> samples(Tag<MediaIds>) { return {{7, -1}}; }
std::vector<SettingValuesList> samples(Tag<SettingValuesList>) { return {{SettingValues{"x"}, SettingValues{}}}; }
std::vector<Parameter> samples(Tag<Parameter>) { return {Parameter(), parameter("k", true)}; }
std::vector<Range> samples(Tag<Range>) { return {range(-5, 10)}; }
std::vector<ParameterDetail> samples(Tag<ParameterDetail>) { return {ParameterDetail(), fullDetail()}; }
std::vector<MediaFormat> samples(Tag<MediaFormat>) { return {MediaFormat(), format()}; }
std::vector<MediaQuery> samples(Tag<MediaQuery>) { return {MediaQuery(), query()}; }
std::vector<MovedMedia> samples(Tag<MovedMedia>) { return {moved(3, 0)}; }
std::vector<ReadResult> samples(Tag<ReadResult>) { return {readResult()}; }
std::vector<HtProfileSet> samples(Tag<HtProfileSet>) { return {HtProfileSet(), htProfile()}; }
std::vector<MediapackCmSet> samples(Tag<MediapackCmSet>) { return {MediapackCmSet(), cmSet()}; }

template <class T>
std::vector<std::vector<T>> listsOf(const std::vector<T>& elements) {
    return {{}, elements};
}
std::vector<Parameters> samples(Tag<Parameters>) { return listsOf(samples(Tag<Parameter>{})); }
std::vector<ParameterDetails> samples(Tag<ParameterDetails>) { return listsOf(samples(Tag<ParameterDetail>{})); }
std::vector<MediaFormatList> samples(Tag<MediaFormatList>) { return listsOf(samples(Tag<MediaFormat>{})); }
std::vector<MovedMediaList> samples(Tag<MovedMediaList>) { return listsOf(samples(Tag<MovedMedia>{})); }
std::vector<ReadResultList> samples(Tag<ReadResultList>) { return listsOf(samples(Tag<ReadResult>{})); }
std::vector<HtProfileSetList> samples(Tag<HtProfileSetList>) { return listsOf(samples(Tag<HtProfileSet>{})); }
std::vector<MediapackCmSetList> samples(Tag<MediapackCmSetList>) { return listsOf(samples(Tag<MediapackCmSet>{})); }
std::vector<ProductSpecificParameters> samples(Tag<ProductSpecificParameters>) {
    return {ProductSpecificParameters(), tuning()};
}

std::vector<SettingItem> samples(Tag<SettingItem>) { return {item("k", "1"), SettingItem()}; }
std::vector<PossibleValues> samples(Tag<PossibleValues>) { return {PossibleValues(), possibleValues()}; }
std::vector<SettingItems> samples(Tag<SettingItems>) { return listsOf(samples(Tag<SettingItem>{})); }
std::vector<Media> samples(Tag<Media>) { return {Media(), fullMedia()}; }
std::vector<MediaList> samples(Tag<MediaList>) { return listsOf(samples(Tag<Media>{})); }
std::vector<CatalogChanges> samples(Tag<CatalogChanges>) {
    CatalogChanges c;
    c.setAdded(MediaList{fullMedia()});
    c.setChanged(MediaList{});
    c.setDeleted(MediaIds{1, 2});
    c.setMoved(MovedMediaList{moved(3, 0)});
    return {CatalogChanges(), c};
}

struct Writer {
    std::string directory;
    int selector = 0;
    int written = 0;

    template <class T>
    void operator()() {
        for (const T& value : samples(Tag<T>{})) {
            ByteStream stream(Codec<T>::size(value));
            Codec<T>::encode(stream, value, nullptr);
            std::ofstream out(directory + "/seed-" + std::to_string(selector) + "-" + std::to_string(written++),
                              std::ios::binary);
            out.put(static_cast<char>(selector));
            out.write(reinterpret_cast<const char*>(stream.Data()), static_cast<std::streamsize>(stream.Size()));
        }
        ++selector;
    }
};

// Keeps what proxies send; no reply ever comes.
class Recorder : public vusk::dravel::quorv::ConnectionHandler {
public:
    std::vector<std::shared_ptr<ByteStream>> sent;

    std::shared_ptr<ByteStream> Allocate(int n) override { return std::make_shared<ByteStream>(n); }
    std::shared_ptr<ByteStream> Send(std::shared_ptr<ByteStream> request, bool) override {
        sent.push_back(request);
        return nullptr;
    }
    void Free(std::shared_ptr<ByteStream>) override {}
    unsigned char GetModuleId(const std::string&) override { return 1; }
    bool IsServer() override { return false; }
    std::shared_ptr<vusk::dravel::quorv::IProxy> GetOrCreateProxy(int, ProxyFactory) override { return nullptr; }
    std::shared_ptr<vusk::dravel::quorv::IStub> GetOrCreateStub(void*, const std::string&, StubFactory) override {
        return nullptr;
    }
    std::shared_ptr<vusk::dravel::quorv::IStub> GetStub(int) override { return nullptr; }
    void RemoveProxy(int) override {}
    void DecreaseStubReferenceCount(std::shared_ptr<vusk::dravel::quorv::IStub>, int, const std::string&) override {}
};

// Requests as the proxies make them, without their object number, behind the byte that chooses
// the stub of the requests fuzz target.
void writeRequests(const std::string& directory) {
    keblog::Capture quiet;
    auto recorder = std::make_shared<Recorder>();
    {
        Media media = fullMedia();
        auto catalog = std::make_shared<MediaCatalogProxy>(0, recorder);
        catalog->getSettingsServer("settings");
        catalog->registerClient("client", nullptr);
        auto session = std::make_shared<ServerSessionProxy>(1, recorder);
        session->getMediaFormats(1, 2, 3, 4);
        session->setSpecialMedia(SPECIALMEDIAID_BANNER, media);
        session->writeMediaPack("p", MediaIds{1, 2}, "n");
        session->readCatalog("", true);
        session->setEngineMediaList(MediaList{media, Media()});
        auto iterator = std::make_shared<MediaIteratorProxy>(2, recorder);
        iterator->setQuery(samples(Tag<MediaQuery>{}).back());
        iterator->getNextMedia(media);
        iterator->insertMedia(fullMedia());
        iterator->moveMedia(DIRECTION_DOWN);
        auto settings = std::make_shared<SettingsProxy>(3, recorder);
        settings->getSetting(SettingKeys{"a", "b"});
        settings->setSetting(samples(Tag<SettingItems>{}).back());
        settings->getPossibleValues("x");
        auto engine = std::make_shared<EngineMediaListClientProxy>(1, recorder);
        engine->engineMediaListChanged(MediaList{fullMedia()});
        auto client = std::make_shared<ClientSessionProxy>(2, recorder);
        client->catalogChanged();
        client->specialMediaChanged(SPECIALMEDIAID_FRONT_COVER);
        auto detailed = std::make_shared<ClientSessionDetailedProxy>(3, recorder);
        detailed->catalogChanged(samples(Tag<CatalogChanges>{}).back(), true);
    }  // the proxies' releases are requests too
    int written = 0;
    for (const auto& request : recorder->sent) {
        int object;
        std::memcpy(&object, request->Data(), 4);
        // The target's stubs are catalog 0, session 1, iterator 2 and settings 3, then engine
        // client 4, client 5 and detailed client 6; the proxies above use objects 0 to 3 and 1 to
        // 3, and the method number tells the two sides apart.
        int method;
        std::memcpy(&method, request->Data() + 5, 4);
        const bool clientSide = (method >= 32 && method <= 42);
        const int selector = clientSide ? 3 + object : object;
        std::ofstream out(directory + "/seed-" + std::to_string(selector) + "-" + std::to_string(written++),
                          std::ios::binary);
        out.put(static_cast<char>(selector));
        out.write(reinterpret_cast<const char*>(request->Data() + 4),
                  static_cast<std::streamsize>(request->Size() - 4));
    }
    std::printf("%d request seeds written to %s\n", written, directory.c_str());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stops the writer: a corpus that does not hold what it was meant to hold is not written.
[[noreturn]] void refuse(const std::string& call, const std::string& why) {
    std::fprintf(stderr, "pelk_fuzz_seeds: %s: %s\n", call.c_str(), why.c_str());
    std::exit(1);
}

// Runs one proxy call over a recording pair and returns its step in the replies target's layout:
// the choice, then the reply to each request that the calling side sent, or the lost mark where
// none came. Over an open pair every request must be answered and no record written; over a
// closed one no request may be answered.
std::string recordStep(std::size_t choice, pelk_fuzz::Remotes& remotes, const LoopbackConnection::Pair& pair,
                       keblog::Capture& records) {
    const pelk_fuzz::ProxyCall& call = pelk_fuzz::proxyCalls()[choice];
    const bool open = !pair.client->IsClosed();
    pair.client->ClearJournal();
    pair.server->ClearJournal();
    records.clear();
    call.run(remotes);
    // The side that made the call: the server only calls the client's objects back.
    const Journal fromClient = pair.client->GetJournal();
    const Journal calling = fromClient.sent.empty() ? pair.server->GetJournal() : fromClient;
    if (calling.sent.empty()) refuse(call.name, "sent no request");
    if (calling.replies.size() != calling.sent.size()) refuse(call.name, "a request was not recorded with its reply");
    std::string step(1, static_cast<char>(choice));
    for (std::size_t i = 0; i < calling.replies.size(); ++i) {
        const auto& reply = calling.replies[i];
        if (open && !reply) {
            const std::string why = calling.failures.empty() ? "" : " (" + calling.failures.back() + ")";
            refuse(call.name, "request " + std::to_string(i + 1) + " got no reply" + why);
        }
        if (!open && reply) refuse(call.name, "a request over the closed connection was answered");
        pelk_fuzz::appendReply(step, reply.get());
    }
    if (open && records.size() != 0) refuse(call.name, "a record was written: " + records.messages().front());
    return step;
}

// The replies that the real stubs give to every proxy call, in the layout of the replies fuzz
// target: one seed per call, one with every call in turn, one with every call after the connection
// was lost, and the connect handshake.
void writeReplies(const std::string& directory) {
    keblog::Capture records;
    auto pair = LoopbackConnection::MakePair();
    const auto& server = pair.server;
    const auto& client = pair.client;
    auto catalog = std::make_shared<pelk_fuzz::Catalog>();
    auto session = std::make_shared<pelk_fuzz::Session>();
    auto root = std::make_shared<MediaCatalogStub>(catalog, pelk_fuzz::kCatalog, server);
    const std::vector<std::shared_ptr<vusk::dravel::quorv::IStub>> stubs = {
        root,
        std::make_shared<ServerSessionStub>(session, pelk_fuzz::kSession, server),
        std::make_shared<MediaIteratorStub>(session->iterator, pelk_fuzz::kIterator, server),
        std::make_shared<SettingsStub>(catalog->settings, pelk_fuzz::kSettings, server),
    };
    for (const auto& stub : stubs) server->InstallStub(stub);
    client->InstallStub(std::make_shared<EngineMediaListClientStub>(std::make_shared<pelk_fuzz::EngineClient>(),
                                                                   pelk_fuzz::kEngineClient, client));
    client->InstallStub(
        std::make_shared<ClientSessionStub>(std::make_shared<pelk_fuzz::Client>(), pelk_fuzz::kClient, client));
    client->InstallStub(std::make_shared<ClientSessionDetailedStub>(std::make_shared<pelk_fuzz::DetailedClient>(),
                                                                   pelk_fuzz::kDetailedClient, client));
    client->SetRecording(true);
    server->SetRecording(true);
    client->SetQuiet(true);
    server->SetQuiet(true);

    std::vector<std::string> seeds;  // written once every call has been recorded as meant
    {
        pelk_fuzz::Remotes remotes = pelk_fuzz::remotesOn(client, server);
        const std::size_t count = pelk_fuzz::proxyCalls().size();
        std::string everything;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string step = recordStep(i, remotes, pair, records);
            seeds.push_back(step);
            everything += step;
        }
        seeds.push_back(everything);
        client->Close();
        std::string lost;
        for (std::size_t i = 0; i < count; ++i) lost += recordStep(i, remotes, pair, records);
        seeds.push_back(lost);
    }

    // The handshake's reply as the server's root object gives it, naming object 0 so that the
    // catalog's calls reach the root; then the empty reply to the release of the catalog it
    // replaces, and a call through the new one.
    const std::uint8_t handshake[] = {1, 0, 0, 0, 0};
    const auto reply = root->Receive(ByteStream::FromBytes(handshake, sizeof handshake), server);
    if (!reply || reply->Size() == 0) refuse("connect", "the root object gave no handshake reply");
    std::vector<std::uint8_t> answer = reply->Bytes();
    std::fill_n(answer.begin(), 4, 0);
    std::string connect(1, static_cast<char>(pelk_fuzz::connectChoice()));
    pelk_fuzz::appendReply(connect, ByteStream::FromBytes(answer).get());
    const ByteStream released(0);
    pelk_fuzz::appendReply(connect, &released);
    seeds.push_back(connect);
    ByteStream settings(4);
    detail::writeInt(settings, pelk_fuzz::kSettings);
    connect += std::string(1, 0);
    pelk_fuzz::appendReply(connect, &settings);
    seeds.push_back(connect);

    for (std::size_t i = 0; i < seeds.size(); ++i) writeFile(directory + "/seed-" + std::to_string(i), seeds[i]);
    std::printf("%zu reply seeds written to %s\n", seeds.size(), directory.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <decoders directory> <requests directory> <replies directory>\n", argv[0]);
        return 2;
    }
    Writer writer{argv[1]};
    forEachFuzzType(writer);
    std::printf("%d seeds for %d types written to %s\n", writer.written, writer.selector, argv[1]);
    writeRequests(argv[2]);
    writeReplies(argv[3]);
    return 0;
}
