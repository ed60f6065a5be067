// A media catalog server and a client in one process: the server publishes its catalog, the
// client connects, registers for notifications, reads and edits media and asks for settings.
#include <pelk/pelk.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vusk::iface::pelk;

namespace {

// Runs a small media catalog and its client through the published interfaces. The server hands out
// sessions, and each session opens iterators over one shared Catalog. Edits are staged in an
// iterator and reach the Catalog on commit, which then tells the registered clients. Main
// publishes the server first, since the client connects to it, and at the end unregisters the
// client before withdrawing the server.
Media medium(int id, const std::string& name, int weight) {
    Media m;
    m.setId(id);
    m.setName(name);
    m.setType("plain");
    m.setWidth(2100);
    m.setLength(2970);
    m.setWeight(weight);
    m.setColorName("white");
    // A weight of 80 gives a thickness of 100.
    m.setThickness(weight + 20);
    return m;
}

// --- the server's side ---------------------------------------------------------------------

struct Catalog {
    // Iterators refer to media by position. Commits only overwrite or append, so a remembered
    // position stays valid; removing an element would shift the ones after it.
    std::vector<Media> media;
    std::vector<std::shared_ptr<IClientSession>> clients;

    void changed() {
        // A client may unregister while it is told: tell the clients of this moment.
        const std::vector<std::shared_ptr<IClientSession>> told = clients;
        // The copy also keeps each client alive during the loop. A client unregistered by an
        // earlier call in this round is still told this once.
        for (const auto& client : told) client->catalogChanged();
    }
};

// A forward cursor over the shared catalog with its own query and its own staged edits. Other
// iterators see those edits only after commit.
class Iterator : public IMediaIterator {
public:
    explicit Iterator(std::shared_ptr<Catalog> catalog) : catalog_(std::move(catalog)) {}

    // Applies from the next step on; the position is not rewound.
    void setQuery(const MediaQuery& query) override { query_ = query; }
    // Returns false at the end and then leaves both the caller's medium and the current position
    // as they were.
    bool getNextMedia(Media& media) override {
        while (next_ < catalog_->media.size()) {
            // Advances before the filter is applied, so a rejected medium is not looked at again.
            const Media& candidate = catalog_->media[next_++];
            // The limit is inclusive, and without one every medium passes. With 150, weights of 80
            // and 120 pass and 250 is skipped.
            if (query_.hasMaxWeight() && candidate.getWeight() > query_.getMaxWeight()) continue;
            media = candidate;
            current_ = next_ - 1;
            return true;
        }
        return false;
    }
    bool nextMedia() override {
        Media ignored;
        return getNextMedia(ignored);
    }
    // Reads the catalog and not the staged edits, so a medium just passed to setMedia shows its
    // old content until commit. With an empty catalog, at throws std::out_of_range.
    Media getMedia() override { return catalog_->media.at(current_); }
    // Staged under the current position; a second call at the same position replaces the first.
    void setMedia(const Media& media) override { pending_[current_] = media; }
    void removeMedia() override {}
    void insertMedia(const Media& media) override { inserted_.push_back(media); }
    void moveMedia(Direction) override {}
    // Drops the staged edits but keeps the position and the query.
    void rollback() override {
        pending_.clear();
        inserted_.clear();
    }
    // Replaces first, then appends: one staged edit at position 0 and one insertion turn three
    // media into four, with the first one changed.
    CommitResult commit() override {
        if (pending_.empty() && inserted_.empty()) return COMMITRESULT_NO_CHANGES;
        for (const auto& [index, media] : pending_) catalog_->media.at(index) = media;
        for (const Media& media : inserted_) catalog_->media.push_back(media);
        // The edits are in the catalog now. Clearing them before the clients are told means that a
        // commit made from a notification finds nothing left to apply twice.
        rollback();
        catalog_->changed();
        return COMMITRESULT_OK;
    }

private:
    std::shared_ptr<Catalog> catalog_;
    MediaQuery query_;
    // The position to look at next, always one past the last medium examined.
    std::size_t next_ = 0;
    // The position of the last medium returned, which getMedia and setMedia work on; it is 0
    // before the first step.
    std::size_t current_ = 0;
    std::map<std::size_t, Media> pending_;
    std::vector<Media> inserted_;
};

// Ties one client to the catalog for as long as the session lives: the constructor adds the client
// to the list of those told, and unregistering or destruction takes it out.
class Session final : public IServerSession {
public:
    Session(std::shared_ptr<Catalog> catalog, std::shared_ptr<IClientSession> client)
        : catalog_(std::move(catalog)), client_(std::move(client)) {
        // A null client is allowed; such a session works but adds nobody to the list.
        if (client_) catalog_->clients.push_back(client_);
    }
    // Covers clients that leave without unregistering. The class is final, so this call cannot be
    // meant for an override further down.
    ~Session() override { unregisterClient(); }

    // Forgets this session's client only; the other clients are still told of changes.
    void unregisterClient() override {
        if (!client_) return;
        auto& clients = catalog_->clients;
        clients.erase(std::remove(clients.begin(), clients.end(), client_), clients.end());
        // Marks the session as unregistered, so that a second call, such as the destructor's,
        // returns at once.
        client_.reset();
    }
    MediaFormatList getMediaFormats(int, int, int, int) override {
        MediaFormat a4;
        a4.setId(FORMATID_FORMAT_A4);
        a4.setWidth(2100);
        a4.setLength(2970);
        a4.setRegionList(RegionList{REGION_ASIA, REGION_REST_OF_THE_WORLD});
        a4.setName("A4");
        return {a4};
    }
    SpecialMediaIds getAvailableSpecialMedia() override { return {SPECIALMEDIAID_BANNER}; }
    Media getSpecialMedia(SpecialMediaId) override { return medium(900, "banner", 160); }
    void setSpecialMedia(SpecialMediaId, const Media&) override {}
    bool writeSpecialMedia(const std::string&) override { return true; }
    ReadResultList readSpecialMedia(const std::string&) override { return {}; }
    // Each call gives a new iterator with its own position and staged edits; all of them share the
    // one catalog.
    std::shared_ptr<IMediaIterator> openCatalog() override { return std::make_shared<Iterator>(catalog_); }
    void closeCatalog(bool) override {}
    bool writeCatalogInPreKiroFormat(const std::string&) override { return false; }
    ReadMpackResult readMediaPack(const std::string&) override { return READMPACKRESULT_FILE_NOT_FOUND; }
    bool writeMediaPack(const std::string&, const MediaIds&, const std::string&) override { return false; }
    bool isMediaEditAllowed() override { return true; }
    void setMediaEditAllowed(bool) override {}
    bool isMpackExportAllowed() override { return false; }
    void setMpackExportAllowed(bool) override {}
    bool writeCatalog(const std::string&) override { return true; }
    ReadResultList readCatalog(const std::string&, bool) override {
        ReadResult result;
        result.setError(READERROR_SYNTAX_ERROR);
        result.setLine(42);
        result.setMessage("unexpected end of file");
        return {result};
    }
    bool isMediacatalogFull() override { return false; }
    // Needs a catalog that is not empty, since front on an empty vector is undefined. The Server
    // constructor puts in three media and nothing takes them out.
    Media getDefaultMedia() override { return catalog_->media.front(); }
    ParameterDetails getParameterDetails() override { return {}; }
    MediaList getEngineMediaList() override { return catalog_->media; }
    void setEngineMediaList(const MediaList&) override {}
    void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient>) override {}

private:
    std::shared_ptr<Catalog> catalog_;
    std::shared_ptr<IClientSession> client_;
};

class Settings : public ISettings {
public:
    // Gives one item per key in the order asked; an unknown key gets an empty value and is not
    // left out.
    SettingItems getSetting(const SettingKeys& keys) override {
        SettingItems items;
        for (const std::string& key : keys) {
            SettingItem item;
            item.setKey(key);
            // The count check comes first because operator[] alone would insert every unknown key
            // into the map.
            item.setValue(values_.count(key) ? values_[key] : "");
            items.push_back(item);
        }
        return items;
    }
    void setSetting(const SettingItems& items) override {
        for (const SettingItem& item : items) values_[item.getKey()] = item.getValue();
    }
    PossibleValues getPossibleValues(const std::string&) override { return {}; }

private:
    std::map<std::string, std::string> values_;
};

class Server : public IMediaCatalog, public std::enable_shared_from_this<Server> {
public:
    Server() : catalog_(std::make_shared<Catalog>()) {
        catalog_->media = {medium(1, "Plain 80", 80), medium(2, "Bond 120", 120), medium(3, "Card 250", 250)};
    }
    // shared_from_this needs a Server that a shared_ptr already owns, so create it with
    // make_shared and publish it afterwards, not from the constructor.
    void publish() { RegisterServer(shared_from_this()); }
    void withdraw() { UnregisterServer(); }

    // The name is ignored: all callers get the same store, so a setting written by one is read by
    // the others.
    std::shared_ptr<ISettings> getSettingsServer(const std::string&) override { return settings_; }
    std::shared_ptr<IServerSession> registerClient(const std::string& name,
                                                   std::shared_ptr<IClientSession> client) override {
        std::cout << "server: client \"" << name << "\" registered\n";
        return std::make_shared<Session>(catalog_, std::move(client));
    }
    std::shared_ptr<IServerSession> registerClientDetailed(const std::string&,
                                                           std::shared_ptr<IClientSessionDetailed>) override {
        return std::make_shared<Session>(catalog_, nullptr);
    }

private:
    std::shared_ptr<Catalog> catalog_;
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
};

// --- the client's side ---------------------------------------------------------------------

class Notifications : public IClientSession {
public:
    void catalogChanged() override { std::cout << "client: the catalog changed\n"; }
    void specialMediaChanged(SpecialMediaId id) override { std::cout << "client: " << id << " changed\n"; }
};

}  // namespace

int main() {
    auto server = std::make_shared<Server>();
    server->publish();

    std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
    if (!catalog) return 1;
    std::shared_ptr<IServerSession> session = catalog->registerClient("example", std::make_shared<Notifications>());

    std::cout << "default medium: " << session->getDefaultMedia().getName() << '\n';
    std::cout << "formats: " << session->getMediaFormats(0, 0, 0, 0) << '\n';
    std::cout << "read catalog: " << session->readCatalog("catalog.xml", false) << '\n';

    std::shared_ptr<IMediaIterator> iterator = session->openCatalog();
    MediaQuery light;
    light.setMaxWeight(150);
    iterator->setQuery(light);
    Media media;
    // Prints media 1 and 2, with thickness 100 and 140; the card of weight 250 is over the limit.
    while (iterator->getNextMedia(media)) {
        std::cout << "  " << media.getId() << " " << media.getName() << ", " << media.getWeight()
                  << " g/m2, thickness " << media.getOrDefaultThickness(0) << '\n';
    }
    // Only staged here. The commit below appends it and calls catalogChanged on the registered
    // client, after which the catalog holds four media.
    iterator->insertMedia(medium(4, "Transparency", 140));
    const CommitResult committed = iterator->commit();
    std::cout << "commit: " << committed << '\n';
    std::cout << "media now: " << session->getEngineMediaList().size() << '\n';

    std::shared_ptr<ISettings> settings = catalog->getSettingsServer("example");
    SettingItem language;
    language.setKey("language");
    language.setValue("en");
    settings->setSetting({language});
    // Only language was set, so unit comes back with an empty value.
    std::cout << "settings: " << settings->getSetting(SettingKeys{"language", "unit"}) << '\n';

    session->unregisterClient();
    server->withdraw();
    return 0;
}
