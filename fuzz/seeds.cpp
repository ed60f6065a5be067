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
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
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

Parameter parameter(const std::string& key, bool withValue) {
    Parameter p;
    p.setKey(key);
    if (withValue) p.setValue("5");
    p.setIsDefined(withValue);
    return p;
}
std::vector<Parameter> samples(Tag<Parameter>) { return {Parameter(), parameter("k", true)}; }

Range range(int min, int max) {
    Range r;
    r.setMin(min);
    r.setMax(max);
    return r;
}
std::vector<Range> samples(Tag<Range>) { return {range(-5, 10)}; }

ParameterDetail fullDetail() {
    ParameterDetail d;
    d.setKey("key");
    d.setGroup("group");
    d.setParameterType(PARAMETERTYPE_ENUM);
    d.setRange(range(1, 5));
    d.setUnit(UNIT_TENTH_DEGREE_CELCIUS);
    d.setEnumValues(EnumValues{"a", "b"});
    d.setVisible(true);
    d.setCritical(true);
    d.setScope(SCOPETYPE_PRINT_MODE);
    d.setDefaultvalue("a");
    return d;
}
std::vector<ParameterDetail> samples(Tag<ParameterDetail>) { return {ParameterDetail(), fullDetail()}; }

MediaFormat format() {
    MediaFormat f;
    f.setId(FORMATID_FORMAT_A4);
    f.setWidth(210);
    f.setLength(297);
    f.setRegionList(RegionList{REGION_US, REGION_ASIA});
    f.setName("A4");
    f.setImperialName("8.3x11.7");
    return f;
}
std::vector<MediaFormat> samples(Tag<MediaFormat>) { return {MediaFormat(), format()}; }

MediaQuery query() {
    MediaQuery q;
    q.setName("plain");
    q.setIsTab(false);
    q.setMaxWeight(200);
    q.setColorName("");
    return q;
}
std::vector<MediaQuery> samples(Tag<MediaQuery>) { return {MediaQuery(), query()}; }

MovedMedia moved(int id, int position) {
    MovedMedia m;
    m.setMovedMediaId(id);
    m.setNewPosition(position);
    return m;
}
std::vector<MovedMedia> samples(Tag<MovedMedia>) { return {moved(3, 0)}; }

ReadResult readResult() {
    ReadResult r;
    r.setError(READERROR_SYNTAX_ERROR);
    r.setLine(42);
    r.setMessage("x");
    return r;
}
std::vector<ReadResult> samples(Tag<ReadResult>) { return {readResult()}; }

HtProfileSet htProfile() {
    HtProfileSet h;
    h.setHt("ht");
    h.setProfile("profile");
    h.setPath("/p");
    return h;
}
std::vector<HtProfileSet> samples(Tag<HtProfileSet>) { return {HtProfileSet(), htProfile()}; }

MediapackCmSet cmSet() {
    MediapackCmSet m;
    m.setFamilyName("family");
    m.setVersion("1");
    m.setPackSegment("s");
    m.setHtProfiles(HtProfileSetList{htProfile(), HtProfileSet()});
    m.setParameterDetails(ParameterDetails{fullDetail()});
    return m;
}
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

ProductSpecificParameters tuning() {
    ProductSpecificParameters p;
    p.setSurface(SURFACE_COATED_1SIDED);
    p.setXElongation1Lef(-2);
    p.setMediaFamily("Bond");
    p.setOriented(false);
    p.setSurfaceBravik(static_cast<SurfaceBravik>(42));
    p.setLBypassMotorSpd(7);
    return p;
}
std::vector<ProductSpecificParameters> samples(Tag<ProductSpecificParameters>) {
    return {ProductSpecificParameters(), tuning()};
}

SettingItem item(const std::string& key, const std::string& value) {
    SettingItem i;
    i.setKey(key);
    i.setValue(value);
    return i;
}
std::vector<SettingItem> samples(Tag<SettingItem>) { return {item("k", "1"), SettingItem()}; }
std::vector<PossibleValues> samples(Tag<PossibleValues>) {
    PossibleValues p;
    p.setSubKeys(SettingKeys{"a", "b"});
    p.setValues(SettingValuesList{SettingValues{"x", "y"}, SettingValues{}});
    return {PossibleValues(), p};
}
std::vector<SettingItems> samples(Tag<SettingItems>) { return listsOf(samples(Tag<SettingItem>{})); }

Media fullMedia() {
    Media m;
    m.setName("Plain 80");
    m.setType("plain");
    m.setId(7);
    m.setIsTab(true);
    m.setWidth(2100);
    m.setLength(2970);
    m.setWeight(80);
    m.setColorName("white");
    m.setRgbValue(0xFFFFFF);
    m.setInsertType(INSERTTYPE_WARM);
    m.setThickness(100);
    m.setThicknessAccuracy(-3);
    m.setProductSpecificParameters(tuning());
    m.setGenericParameters(Parameters{parameter("a", true), Parameter()});
    m.setMediaParameters(Parameters{parameter("b", false)});
    m.setHasDefaultAdjustments(true);
    return m;
}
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

// The replies that the real stubs give to every proxy call, in the layout of the replies fuzz
// target: one seed per call, one with every call in turn, and the connect handshake.
void writeReplies(const std::string& directory) {
    using vusk::dravel::quorv::Journal;
    using vusk::dravel::quorv::LoopbackConnection;
    keblog::Capture quiet;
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

    int written = 0;
    std::string everything;
    {
        pelk_fuzz::Remotes remotes = pelk_fuzz::remotesOn(client, server);
        const auto& calls = pelk_fuzz::proxyCalls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            client->ClearJournal();
            server->ClearJournal();
            calls[i].run(remotes);
            // The side that made the call: the server only calls the client's objects back.
            const Journal fromClient = client->GetJournal();
            const Journal& calling = fromClient.sent.empty() ? server->GetJournal() : fromClient;
            std::string step(1, static_cast<char>(i));
            for (const auto& reply : calling.replies) pelk_fuzz::appendReply(step, reply.get());
            writeFile(directory + "/seed-" + std::to_string(written++), step);
            everything += step;
        }
    }
    writeFile(directory + "/seed-" + std::to_string(written++), everything);

    // The handshake's reply as the server's root object gives it, naming object 0 so that the
    // catalog's calls reach the root; then the empty reply to the release of the catalog it
    // replaces, and a call through the new one.
    const std::uint8_t handshake[] = {1, 0, 0, 0, 0};
    std::vector<std::uint8_t> answer = root->Receive(ByteStream::FromBytes(handshake, sizeof handshake), server)->Bytes();
    std::fill_n(answer.begin(), 4, 0);
    std::string connect(1, static_cast<char>(pelk_fuzz::connectChoice()));
    pelk_fuzz::appendReply(connect, ByteStream::FromBytes(answer).get());
    const ByteStream released(0);
    pelk_fuzz::appendReply(connect, &released);
    writeFile(directory + "/seed-" + std::to_string(written++), connect);
    ByteStream settings(4);
    detail::writeInt(settings, pelk_fuzz::kSettings);
    connect += std::string(1, 0);
    pelk_fuzz::appendReply(connect, &settings);
    writeFile(directory + "/seed-" + std::to_string(written++), connect);

    client->Close();
    std::printf("%d reply seeds written to %s\n", written, directory.c_str());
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
