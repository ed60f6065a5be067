// A catalog session and its iterator through the shared library alone: a server's own
// implementations on one side of a loopback pair, driven from the other as a client would.
#include <pelk/IEngineMediaListClient.h>
#include <pelk/IMediaIterator.h>
#include <pelk/IServerSession.h>
#include <pelk/ServerSessionMarshaller.h>

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::LoopbackConnection;

Media medium(int id, const std::string& name) {
    Media m;
    m.setId(id);
    m.setName(name);
    m.setThickness(100 + id);
    return m;
}

// Walks the catalog's media; edits stay pending until commit.
class Cursor : public IMediaIterator {
public:
    explicit Cursor(MediaList& catalog) : catalog_(catalog), pending_(catalog) {}

    void setQuery(const MediaQuery&) override {}
    bool getNextMedia(Media& media) override {
        if (!nextMedia()) return false;
        media = getMedia();
        return true;
    }
    bool nextMedia() override {
        position_ = next_++;
        return position_ < pending_.size();
    }
    Media getMedia() override { return position_ < pending_.size() ? pending_[position_] : Media(); }
    void setMedia(const Media& media) override { pending_.at(position_) = media; }
    void removeMedia() override {}
    void insertMedia(const Media&) override {}
    void moveMedia(Direction) override {}
    void rollback() override {
        pending_ = catalog_;
        next_ = 0;
    }
    CommitResult commit() override {
        if (pending_ == catalog_) return COMMITRESULT_NO_CHANGES;
        catalog_ = pending_;
        return COMMITRESULT_OK;
    }

private:
    MediaList& catalog_;
    MediaList pending_;
    std::size_t next_ = 0;
    std::size_t position_ = 0;
};

class Session : public IServerSession {
public:
    void unregisterClient() override {}
    MediaFormatList getMediaFormats(int, int, int, int) override { return {}; }
    SpecialMediaIds getAvailableSpecialMedia() override { return {}; }
    Media getSpecialMedia(SpecialMediaId) override { return {}; }
    void setSpecialMedia(SpecialMediaId, const Media&) override {}
    bool writeSpecialMedia(const std::string&) override { return false; }
    ReadResultList readSpecialMedia(const std::string&) override { return {}; }
    std::shared_ptr<IMediaIterator> openCatalog() override { return std::make_shared<Cursor>(catalog); }
    void closeCatalog(bool) override {}
    bool writeCatalogInPreKiroFormat(const std::string&) override { return false; }
    ReadMpackResult readMediaPack(const std::string&) override { return READMPACKRESULT_FILE_NOT_FOUND; }
    bool writeMediaPack(const std::string&, const MediaIds&, const std::string&) override { return false; }
    bool isMediaEditAllowed() override { return true; }
    void setMediaEditAllowed(bool) override {}
    bool isMpackExportAllowed() override { return false; }
    void setMpackExportAllowed(bool) override {}
    bool writeCatalog(const std::string&) override { return false; }
    ReadResultList readCatalog(const std::string&, bool) override { return {}; }
    bool isMediacatalogFull() override { return catalog.size() >= 3; }
    Media getDefaultMedia() override { return catalog.empty() ? Media() : catalog.front(); }
    ParameterDetails getParameterDetails() override { return {}; }
    MediaList getEngineMediaList() override { return engineMedia; }
    void setEngineMediaList(const MediaList& media) override {
        engineMedia = media;
        if (listener) listener->engineMediaListChanged(engineMedia);
    }
    void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient> client) override {
        listener = std::move(client);
    }

    MediaList catalog{medium(1, "plain"), medium(2, "glossy")};
    MediaList engineMedia;
    std::shared_ptr<IEngineMediaListClient> listener;
};

struct Listener : IEngineMediaListClient {
    void engineMediaListChanged(const MediaList& media) override { seen.push_back(media); }
    std::vector<MediaList> seen;
};

TEST(CatalogSessionApi, AClientWalksAndEditsTheCatalogAndIsToldOfEngineMedia) {
    auto pair = LoopbackConnection::MakePair();
    auto server = std::make_shared<Session>();
    auto wire = std::make_shared<ByteStream>(4);
    ServerSessionMarshaller::Encode(wire, server, pair.server);
    std::shared_ptr<IServerSession> session = ServerSessionMarshaller::Decode(wire, pair.client);
    ASSERT_TRUE(session);
    keblog::Capture capture;

    std::vector<std::string> names;
    {
        std::shared_ptr<IMediaIterator> cursor = session->openCatalog();
        ASSERT_TRUE(cursor);
        Media media;
        while (cursor->getNextMedia(media)) names.push_back(media.getName());
        EXPECT_EQ(media, Media()) << "the call that finds nothing more replaces the record with a default one";
        cursor->rollback();
        ASSERT_TRUE(cursor->nextMedia());
        Media edited = cursor->getMedia();
        edited.setName("matt");
        cursor->setMedia(edited);
        EXPECT_EQ(cursor->commit(), COMMITRESULT_OK);
        EXPECT_EQ(cursor->commit(), COMMITRESULT_NO_CHANGES);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"plain", "glossy"}));
    EXPECT_EQ(server->catalog.front().getName(), "matt");
    EXPECT_EQ(session->getDefaultMedia(), server->catalog.front());
    EXPECT_FALSE(session->isMediacatalogFull());
    EXPECT_EQ(pair.server->StubCount(), 1u) << "the iterator's stub went with the client's proxy";

    auto listener = std::make_shared<Listener>();
    session->registerEngineMediaListClient(listener);
    session->setEngineMediaList({medium(7, "engine")});
    EXPECT_EQ(listener->seen, std::vector<MediaList>{MediaList{medium(7, "engine")}});
    EXPECT_EQ(session->getEngineMediaList(), MediaList{medium(7, "engine")});

    server->listener.reset();
    EXPECT_EQ(pair.client->StubCount(), 0u) << "the server let go of the client's object";
    EXPECT_EQ(listener.use_count(), 1);
    session.reset();
    EXPECT_EQ(pair.server->StubCount(), 0u);
    EXPECT_EQ(server.use_count(), 1);
    EXPECT_EQ(capture.size(), 0u);
    pair.client->Close();
}

}  // namespace
