// The proxies that one input of the replies fuzz target drives, every method of each as one call
// chosen by a byte, and the layout of the replies in an input. The seeds writer uses the same
// table, so a seed's choices and replies line up with the target's.
//
// Input: steps, each a choice byte followed by the replies that the chosen call's requests get,
// in the order they are sent (the call itself, then any release it causes). A reply is a 16-bit
// little-endian length and that many bytes; the length kLostReply stands for no reply at all,
// as on a lost connection. Once the input runs out, every request goes unanswered.
#pragma once

#include "Implementations.h"

#include <pelk/pelk.h>

#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelk_fuzz {

constexpr std::uint16_t kLostReply = 0xFFFF;

// Appends one reply, or the mark of a missing one, in the input's layout.
inline void appendReply(std::string& input, const vusk::dravel::quorv::ByteStream* reply) {
    const std::size_t size = reply ? reply->Size() : kLostReply;
    input.push_back(static_cast<char>(size & 0xFF));
    input.push_back(static_cast<char>(size >> 8));
    if (reply) input.append(reinterpret_cast<const char*>(reply->Data()), reply->Size());
}

// The remote objects of both sides, as proxies, and the client's own objects that travel as
// arguments. A call whose result is a reference keeps it in place of the old one when it is not
// empty, so later steps call the proxy that the reply named.
struct Remotes {
    std::shared_ptr<IMediaCatalog> catalog;
    std::shared_ptr<IServerSession> session;
    std::shared_ptr<IMediaIterator> iterator;
    std::shared_ptr<ISettings> settings;
    std::shared_ptr<IEngineMediaListClient> engineClient;
    std::shared_ptr<IClientSession> client;
    std::shared_ptr<IClientSessionDetailed> detailedClient;

    std::shared_ptr<IClientSession> ownClient = std::make_shared<Client>();
    std::shared_ptr<IClientSessionDetailed> ownDetailedClient = std::make_shared<DetailedClient>();
    std::shared_ptr<IEngineMediaListClient> ownEngineClient = std::make_shared<EngineClient>();

    Media media;  // the caller's record that getNextMedia fills
};

// Object numbers of the remote objects: the server's objects, then the client's.
enum : int { kCatalog = 0, kSession = 1, kIterator = 2, kSettings = 3 };
enum : int { kEngineClient = 101, kClient = 102, kDetailedClient = 103 };

// Proxies for the numbers above, made by the reference decoders as the runtime would make them:
// the server's objects on the client's connection, the client's on the server's.
inline Remotes remotesOn(const std::shared_ptr<ConnectionHandler>& client,
                         const std::shared_ptr<ConnectionHandler>& server) {
    auto number = [](int id) {
        auto s = std::make_shared<vusk::dravel::quorv::ByteStream>(4);
        s->Write(&id, 4);
        return s;
    };
    Remotes r;
    r.catalog = MediaCatalogMarshaller::Decode(number(kCatalog), client);
    r.session = ServerSessionMarshaller::Decode(number(kSession), client);
    r.iterator = MediaIteratorMarshaller::Decode(number(kIterator), client);
    r.settings = SettingsMarshaller::Decode(number(kSettings), client);
    r.engineClient = EngineMediaListClientMarshaller::Decode(number(kEngineClient), server);
    r.client = ClientSessionMarshaller::Decode(number(kClient), server);
    r.detailedClient = ClientSessionDetailedMarshaller::Decode(number(kDetailedClient), server);
    return r;
}

template <class T>
void keep(std::shared_ptr<T>& slot, std::shared_ptr<T> got) {
    if (got) slot = std::move(got);
}

// Small values with something in them, for the arguments; made once.
inline const Media& sampleMedia() {
    static const Media media = [] {
        Media m;
        m.setName("plain");
        m.setId(3);
        m.setThickness(100);  // no product-specific record: this target is about replies
        return m;
    }();
    return media;
}

inline const MediaList& sampleMediaList() {
    static const MediaList list = {sampleMedia(), Media()};
    return list;
}

inline const CatalogChanges& sampleChanges() {
    static const CatalogChanges changes = [] {
        CatalogChanges c;
        c.setAdded({sampleMedia()});
        c.setDeleted({4});
        return c;
    }();
    return changes;
}

struct ProxyCall {
    const char* name;
    void (*run)(Remotes&);
};

// Every method of the seven proxies, in the order of their method numbers.
inline const std::vector<ProxyCall>& proxyCalls() {
    static const std::vector<ProxyCall> calls = {
        {"getSettingsServer", [](Remotes& r) { keep(r.settings, r.catalog->getSettingsServer("settings")); }},
        {"registerClient", [](Remotes& r) { keep(r.session, r.catalog->registerClient("client", r.ownClient)); }},
        {"registerClientDetailed",
         [](Remotes& r) { keep(r.session, r.catalog->registerClientDetailed("detailed", r.ownDetailedClient)); }},

        {"unregisterClient", [](Remotes& r) { r.session->unregisterClient(); }},
        {"getMediaFormats", [](Remotes& r) { r.session->getMediaFormats(1, 2, 3, 4); }},
        {"getAvailableSpecialMedia", [](Remotes& r) { r.session->getAvailableSpecialMedia(); }},
        {"getSpecialMedia", [](Remotes& r) { r.session->getSpecialMedia(SPECIALMEDIAID_BANNER); }},
        {"setSpecialMedia", [](Remotes& r) { r.session->setSpecialMedia(SPECIALMEDIAID_BANNER, sampleMedia()); }},
        {"writeSpecialMedia", [](Remotes& r) { r.session->writeSpecialMedia("/special"); }},
        {"readSpecialMedia", [](Remotes& r) { r.session->readSpecialMedia("/special"); }},
        {"openCatalog", [](Remotes& r) { keep(r.iterator, r.session->openCatalog()); }},
        {"closeCatalog", [](Remotes& r) { r.session->closeCatalog(true); }},
        {"writeCatalogInPreKiroFormat", [](Remotes& r) { r.session->writeCatalogInPreKiroFormat("/old"); }},
        {"readMediaPack", [](Remotes& r) { r.session->readMediaPack("/pack"); }},
        {"writeMediaPack", [](Remotes& r) { r.session->writeMediaPack("/pack", MediaIds{1, 2}, "name"); }},
        {"isMediaEditAllowed", [](Remotes& r) { r.session->isMediaEditAllowed(); }},
        {"setMediaEditAllowed", [](Remotes& r) { r.session->setMediaEditAllowed(true); }},
        {"isMpackExportAllowed", [](Remotes& r) { r.session->isMpackExportAllowed(); }},
        {"setMpackExportAllowed", [](Remotes& r) { r.session->setMpackExportAllowed(false); }},
        {"writeCatalog", [](Remotes& r) { r.session->writeCatalog("/catalog"); }},
        {"readCatalog", [](Remotes& r) { r.session->readCatalog("/catalog", true); }},
        {"isMediacatalogFull", [](Remotes& r) { r.session->isMediacatalogFull(); }},
        {"getDefaultMedia", [](Remotes& r) { r.session->getDefaultMedia(); }},
        {"getParameterDetails", [](Remotes& r) { r.session->getParameterDetails(); }},
        {"getEngineMediaList", [](Remotes& r) { r.session->getEngineMediaList(); }},
        {"setEngineMediaList", [](Remotes& r) { r.session->setEngineMediaList(sampleMediaList()); }},
        {"registerEngineMediaListClient", [](Remotes& r) { r.session->registerEngineMediaListClient(r.ownEngineClient); }},

        {"engineMediaListChanged", [](Remotes& r) { r.engineClient->engineMediaListChanged(sampleMediaList()); }},
        {"catalogChanged", [](Remotes& r) { r.client->catalogChanged(); }},
        {"specialMediaChanged", [](Remotes& r) { r.client->specialMediaChanged(SPECIALMEDIAID_FRONT_COVER); }},
        {"catalogChanged (detailed)", [](Remotes& r) { r.detailedClient->catalogChanged(sampleChanges(), true); }},
        {"specialMediaChanged (detailed)",
         [](Remotes& r) { r.detailedClient->specialMediaChanged(SPECIALMEDIAID_REAR_COVER); }},

        {"setQuery",
         [](Remotes& r) {
             MediaQuery query;
             query.setName("plain");
             query.setMaxWeight(200);
             r.iterator->setQuery(query);
         }},
        {"getNextMedia", [](Remotes& r) { r.iterator->getNextMedia(r.media); }},
        {"nextMedia", [](Remotes& r) { r.iterator->nextMedia(); }},
        {"getMedia", [](Remotes& r) { r.iterator->getMedia(); }},
        {"setMedia", [](Remotes& r) { r.iterator->setMedia(sampleMedia()); }},
        {"removeMedia", [](Remotes& r) { r.iterator->removeMedia(); }},
        {"insertMedia", [](Remotes& r) { r.iterator->insertMedia(sampleMedia()); }},
        {"moveMedia", [](Remotes& r) { r.iterator->moveMedia(DIRECTION_DOWN); }},
        {"rollback", [](Remotes& r) { r.iterator->rollback(); }},
        {"commit", [](Remotes& r) { r.iterator->commit(); }},

        {"getSetting", [](Remotes& r) { r.settings->getSetting(SettingKeys{"a", "b"}); }},
        {"setSetting",
         [](Remotes& r) {
             SettingItem item;
             item.setKey("k");
             item.setValue("v");
             r.settings->setSetting({item});
         }},
        {"getPossibleValues", [](Remotes& r) { r.settings->getPossibleValues("key"); }},
    };
    return calls;
}

// The choice after the proxies' calls: a client connects through the entry point, and the
// handshake's reply is the next one in the input.
inline std::size_t connectChoice() { return proxyCalls().size(); }
inline std::size_t choiceCount() { return proxyCalls().size() + 1; }

}  // namespace pelk_fuzz
