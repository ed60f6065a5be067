// Writes the seed corpora of the fuzz targets: real values, encoded, each behind the byte that
// chooses its decoder; the requests that the proxies make; the replies that the stubs give.
#include "ClientSessionDetailedStub.h"
#include "ClientSessionStub.h"
#include "Decoders.h"
#include "EngineMediaListClientStub.h"
#include "MediaCatalogStub.h"
#include "MediaIteratorStub.h"
#include "ProxyCalls.h"
#include "RequestTargets.h"
#include "Samples.h"
#include "ServerSessionStub.h"
#include "SettingsStub.h"
#include "core/Frame.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <pelk/pelk.h>

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>
#include <quorv/Connector.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// Stops the writer: a corpus that does not hold what it was meant to hold is not written.
[[noreturn]] void refuse(const std::string& call, const std::string& why) {
    std::fprintf(stderr, "pelk_fuzz_seeds: %s: %s\n", call.c_str(), why.c_str());
    std::exit(1);
}

using Requests = std::vector<std::shared_ptr<const ByteStream>>;

// The seeds of the requests and replies targets, in their layouts.
struct Recordings {
    std::vector<std::string> requestSeeds;
    std::vector<std::string> replySeeds;

    // Each request without its object number, behind the byte that chooses the stub of its method.
    void addRequests(const Requests& requests) {
        for (const auto& request : requests) {
            if (request->Size() < detail::kHeaderSize) refuse("requests", "a request has no whole header");
            int method;
            std::memcpy(&method, request->Data() + 5, 4);
            const auto* body = reinterpret_cast<const char*>(request->Data() + 4);
            requestSeeds.push_back(std::string(1, static_cast<char>(requestTargetOf(method))) +
                                   std::string(body, request->Size() - 4));
        }
    }
};

// A recording pair with the fuzz implementations' stubs at the numbers that Remotes names.
struct Served {
    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    std::shared_ptr<Catalog> catalog = std::make_shared<Catalog>();
    std::shared_ptr<Session> session = std::make_shared<Session>();

    Served() {
        const auto& server = pair.server;
        const auto& client = pair.client;
        server->InstallStub(std::make_shared<MediaCatalogStub>(catalog, kCatalog, server));
        server->InstallStub(std::make_shared<ServerSessionStub>(session, kSession, server));
        server->InstallStub(std::make_shared<MediaIteratorStub>(session->iterator, kIterator, server));
        server->InstallStub(std::make_shared<SettingsStub>(catalog->settings, kSettings, server));
        client->InstallStub(
            std::make_shared<EngineMediaListClientStub>(std::make_shared<EngineClient>(), kEngineClient, client));
        client->InstallStub(std::make_shared<ClientSessionStub>(std::make_shared<Client>(), kClient, client));
        client->InstallStub(
            std::make_shared<ClientSessionDetailedStub>(std::make_shared<DetailedClient>(), kDetailedClient, client));
        for (const auto& side : {client, server}) {
            side->SetRecording(true);
            side->SetQuiet(true);
        }
    }
    ~Served() { pair.client->Close(); }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

    void clearJournals() const {
        pair.client->ClearJournal();
        pair.server->ClearJournal();
    }
};

// Refuses a request that went unanswered over an open connection, naming the call.
void expectAnswered(const std::string& call, const Journal& journal) {
    for (std::size_t i = 0; i < journal.sent.size(); ++i) {
        if (journal.replies[i]) continue;
        const std::string why = journal.failures.empty() ? "" : " (" + journal.failures.back() + ")";
        refuse(call, "request " + std::to_string(i + 1) + " got no reply" + why);
    }
}

// Runs one proxy call and returns its step in the replies target's layout: the choice, then the
// reply to each request that the calling side sent, or the lost mark where none came; the requests
// go to `requests`. Over an open pair every request must be answered and no record written; over
// a closed one no request may be answered.
std::string recordStep(std::size_t choice, Remotes& remotes, const Served& served, keblog::Capture& records,
                       Requests& requests) {
    const ProxyCall& call = proxyCalls()[choice];
    const bool open = !served.pair.client->IsClosed();
    served.clearJournals();
    records.clear();
    call.run(remotes);
    // The side that made the call: the server only calls the client's objects back.
    const Journal fromClient = served.pair.client->GetJournal();
    const Journal calling = fromClient.sent.empty() ? served.pair.server->GetJournal() : fromClient;
    if (calling.sent.empty()) refuse(call.name, "sent no request");
    if (open) expectAnswered(call.name, calling);
    std::string step(1, static_cast<char>(choice));
    for (const auto& reply : calling.replies) {
        if (!open && reply) refuse(call.name, "a request over the closed connection was answered");
        appendReply(step, reply.get());
    }
    if (open && records.size() != 0) refuse(call.name, "a record was written: " + records.messages().front());
    requests.insert(requests.end(), calling.sent.begin(), calling.sent.end());
    return step;
}

// The service's root object on the connection that a client opens; it keeps the handshake that it
// answers.
class RecordingRoot final : public vusk::dravel::quorv::IStub {
public:
    RecordingRoot(std::shared_ptr<IStub> root, std::shared_ptr<const ByteStream>& request,
                  std::shared_ptr<const ByteStream>& reply)
        : root_(std::move(root)), request_(request), reply_(reply) {}
    int GetId() override { return root_->GetId(); }
    void* GetObject() override { return root_->GetObject(); }
    std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream> request,
                                        std::shared_ptr<vusk::dravel::quorv::ConnectionHandler> from) override {
        if (!request_) request_ = ByteStream::FromBytes(request->Bytes());
        std::shared_ptr<ByteStream> reply = root_->Receive(std::move(request), std::move(from));
        if (!reply_ && reply) reply_ = ByteStream::FromBytes(reply->Bytes());
        return reply;
    }
    void IncreaseReferenceCount() override { root_->IncreaseReferenceCount(); }
    int DecreaseReferenceCount(int count) override { return root_->DecreaseReferenceCount(count); }
    bool IsValid() override { return root_->IsValid(); }

private:
    std::shared_ptr<IStub> root_;
    std::shared_ptr<const ByteStream>& request_;
    std::shared_ptr<const ByteStream>& reply_;
};

// A server registered under the service's module, as the entry point registers it, whose root
// objects record the handshake.
class RecordingService final : public vusk::dravel::quorv::Connector {
public:
    void publish(std::shared_ptr<IMediaCatalog> catalog) {
        RegisterServerImpl("PELK", false, "MediaCatalog", catalog.get(),
                           [this, catalog](unsigned id, std::shared_ptr<vusk::dravel::quorv::ConnectionHandler> c) {
                               auto root = std::make_shared<MediaCatalogStub>(catalog, static_cast<int>(id), c);
                               return std::make_shared<RecordingRoot>(root, request, reply);
                           },
                           {"pelk"});
    }
    std::shared_ptr<const ByteStream> request;
    std::shared_ptr<const ByteStream> reply;
};

// A client connects through the entry point: the handshake request goes to the requests, and its
// reply, naming object 0 so that the catalog's calls reach the replies target's root, makes the
// connect seeds: then the empty reply to the release of the catalog that it replaces, and a call
// through the new one.
void recordConnect(Recordings& out) {
    auto service = std::make_shared<RecordingService>();
    service->publish(std::make_shared<Catalog>());
    std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
    auto* proxy = dynamic_cast<vusk::dravel::quorv::IProxy*>(catalog.get());
    if (!proxy) refuse("connect", "the entry point gave no catalog");
    const auto connection = std::dynamic_pointer_cast<LoopbackConnection>(proxy->GetConnectionHandler());
    if (!connection) refuse("connect", "the catalog is not on a loopback connection");
    catalog.reset();
    connection->Close();  // after the catalog's release: lets the root stub go
    if (!service->request) refuse("connect", "sent no handshake");
    if (!service->reply || service->reply->Size() == 0) refuse("connect", "the root object gave no handshake reply");
    out.addRequests({service->request});

    std::vector<std::uint8_t> answer = service->reply->Bytes();
    std::fill_n(answer.begin(), 4, 0);
    std::string connect(1, static_cast<char>(connectChoice()));
    appendReply(connect, ByteStream::FromBytes(answer).get());
    const ByteStream released(0);
    appendReply(connect, &released);
    out.replySeeds.push_back(connect);
    ByteStream settings(4);
    detail::writeInt(settings, kSettings);
    connect += std::string(1, 0);
    appendReply(connect, &settings);
    out.replySeeds.push_back(connect);
}

// Every proxy call over an open pair (one replies seed each and one with every call in turn),
// the releases of the proxies, every call again after the connection was lost, and the connect
// handshake. Refuses, naming the call, anything that was not recorded as meant.
Recordings recordEverything() {
    keblog::Capture records;
    Recordings out;
    const std::size_t count = proxyCalls().size();
    {
        const Served served;
        {
            Remotes remotes = remotesOn(served.pair.client, served.pair.server);
            std::string everything;
            Requests requests;
            for (std::size_t i = 0; i < count; ++i) {
                const std::string step = recordStep(i, remotes, served, records, requests);
                out.replySeeds.push_back(step);
                everything += step;
            }
            out.replySeeds.push_back(everything);
            out.addRequests(requests);
            served.clearJournals();
        }  // the proxies' releases are requests too
        for (const auto& side : {served.pair.client, served.pair.server}) {
            const Journal journal = side->GetJournal();
            expectAnswered("releasing the proxies", journal);
            out.addRequests(journal.sent);
        }
    }
    {
        const Served served;
        Remotes remotes = remotesOn(served.pair.client, served.pair.server);
        served.pair.client->Close();
        std::string lost;
        Requests again;  // the same requests as above
        for (std::size_t i = 0; i < count; ++i) lost += recordStep(i, remotes, served, records, again);
        out.replySeeds.push_back(lost);
    }
    recordConnect(out);
    return out;
}

// The seeds of an earlier run go first: one left over would hide what this run did not record.
void removeSeeds(const std::string& directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().string().rfind("seed-", 0) == 0) std::filesystem::remove(entry.path());
    }
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Requests are named by the stub that their first byte chooses.
void writeRequests(const std::string& directory, const std::vector<std::string>& seeds) {
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const int selector = static_cast<std::uint8_t>(seeds[i][0]);
        writeFile(directory + "/seed-" + std::to_string(selector) + "-" + std::to_string(i), seeds[i]);
    }
    std::printf("%zu request seeds written to %s\n", seeds.size(), directory.c_str());
}

void writeReplies(const std::string& directory, const std::vector<std::string>& seeds) {
    for (std::size_t i = 0; i < seeds.size(); ++i) writeFile(directory + "/seed-" + std::to_string(i), seeds[i]);
    std::printf("%zu reply seeds written to %s\n", seeds.size(), directory.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <decoders directory> <requests directory> <replies directory>\n", argv[0]);
        return 2;
    }
    const Recordings recordings = recordEverything();  // before anything is written
    for (int i = 1; i <= 3; ++i) removeSeeds(argv[i]);
    Writer writer{argv[1]};
    forEachFuzzType(writer);
    std::printf("%d seeds for %d types written to %s\n", writer.written, writer.selector, argv[1]);
    writeRequests(argv[2], recordings.requestSeeds);
    writeReplies(argv[3], recordings.replySeeds);
    return 0;
}
