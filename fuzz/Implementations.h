// Implementations of the seven interfaces for the fuzz targets and their seeds: they accept
// everything and answer with fixed values that fill every nested record.
#pragma once

#include "Samples.h"

#include <pelk/pelk.h>

#include <memory>
#include <string>

namespace pelk_fuzz {

using namespace vusk::iface::pelk;

// Answers calls on the server interfaces with ready-made values and swallows whatever it is given.
// Catalog owns one Settings and one Session, and the Session owns one Iterator, so each level can
// be reached from the one above. No method changes any state, so calls may come in any order and
// number, and the same call gives the same answer. The client types at the end take the
// notifications and drop them.
struct Settings : ISettings {
    SettingItems getSetting(const SettingKeys& keys) override {
        SettingItems items;
        // One item per requested key, duplicates included, so the answer grows with the request
        // and an empty request gives an empty list.
        for (const std::string& key : keys) items.push_back(item(key, "1"));
        return items;
    }
    void setSetting(const SettingItems&) override {}
    PossibleValues getPossibleValues(const std::string&) override { return possibleValues(); }
};

// Has no position: the stepping methods do not depend on each other or on the query.
struct Iterator : IMediaIterator {
    void setQuery(const MediaQuery&) override {}
    // Succeeds on every call, so a loop that waits for false would not end; callers must bound
    // their own steps.
    bool getNextMedia(Media& media) override {
        media = fullMedia();
        return true;
    }
    bool nextMedia() override { return false; }
    Media getMedia() override { return fullMedia(); }
    void setMedia(const Media&) override {}
    void removeMedia() override {}
    void insertMedia(const Media&) override {}
    void moveMedia(Direction) override {}
    void rollback() override {}
    CommitResult commit() override { return COMMITRESULT_OK; }
};

struct Session : IServerSession {
    // Made once with the session and returned by every openCatalog call, so repeated opens create
    // no further iterators.
    std::shared_ptr<IMediaIterator> iterator = std::make_shared<Iterator>();
    void unregisterClient() override {}
    // The second element is default-constructed, so one answer carries both a prepared record and
    // one in which nothing was set. The parameter details and the engine media list below are
    // built the same way.
    MediaFormatList getMediaFormats(int, int, int, int) override { return {format(), MediaFormat()}; }
    SpecialMediaIds getAvailableSpecialMedia() override { return {SPECIALMEDIAID_BANNER}; }
    Media getSpecialMedia(SpecialMediaId) override { return fullMedia(); }
    void setSpecialMedia(SpecialMediaId, const Media&) override {}
    bool writeSpecialMedia(const std::string&) override { return true; }
    ReadResultList readSpecialMedia(const std::string&) override { return {readResult()}; }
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
    // Answers with an empty list, while readSpecialMedia above returns one entry, so both list
    // shapes occur among the results.
    ReadResultList readCatalog(const std::string&, bool) override { return {}; }
    bool isMediacatalogFull() override { return false; }
    // A medium with nothing set, in contrast to the full one that getSpecialMedia returns.
    Media getDefaultMedia() override { return Media(); }
    ParameterDetails getParameterDetails() override { return {fullDetail(), ParameterDetail()}; }
    MediaList getEngineMediaList() override { return {fullMedia(), Media()}; }
    void setEngineMediaList(const MediaList&) override {}
    void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient>) override {}
};

// The root of the object tree. Ownership runs only downwards, from here to the session and on to
// its iterator, so the shared pointers form no cycle.
struct Catalog : IMediaCatalog {
    std::shared_ptr<ISettings> settings = std::make_shared<Settings>();
    std::shared_ptr<IServerSession> session = std::make_shared<Session>();
    std::shared_ptr<ISettings> getSettingsServer(const std::string&) override { return settings; }
    // The client is not stored: the reference passed in is released when the call ends, and every
    // registration gets the same session.
    std::shared_ptr<IServerSession> registerClient(const std::string&, std::shared_ptr<IClientSession>) override {
        return session;
    }
    std::shared_ptr<IServerSession> registerClientDetailed(const std::string&,
                                                           std::shared_ptr<IClientSessionDetailed>) override {
        return session;
    }
};

// The receiving ends that a caller can pass when registering. They keep nothing, so one object can
// serve any number of registrations.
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

}  // namespace pelk_fuzz
