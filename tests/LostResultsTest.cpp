// What every method with a result returns when the connection is gone before the server answers:
// its exact value, never one that reads as success, after its one lost-connection record.
#include "BindingSupport.h"
#include "MediaCatalogProxy.h"
#include "MediaIteratorProxy.h"
#include "ServerSessionProxy.h"
#include "SettingsProxy.h"

#include <keblog/capture.h>
#include <pelk/pelk.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using vusk::dravel::quorv::LoopbackConnection;

// Proxies of the server's objects on a client connection whose pair is closed.
struct ClosedPair {
    // Declared first because the proxies below are built from pair.client, and members are
    // initialized in the order of their declaration. They are destroyed in reverse, so the proxies
    // go while the pair still exists.
    LoopbackConnection::Pair pair = LoopbackConnection::MakePair();
    // The numbers 0 to 3 only keep the four proxies apart. No stub stands behind them, as no
    // request gets as far as the server.
    std::shared_ptr<IMediaCatalog> catalog = std::make_shared<MediaCatalogProxy>(0, pair.client);
    std::shared_ptr<IServerSession> session = std::make_shared<ServerSessionProxy>(1, pair.client);
    std::shared_ptr<IMediaIterator> iterator = std::make_shared<MediaIteratorProxy>(2, pair.client);
    std::shared_ptr<ISettings> settings = std::make_shared<SettingsProxy>(3, pair.client);

    // By now the members exist, so the proxies were made on an open connection that is then lost
    // under them, as happens to a client whose server goes away.
    ClosedPair() {
        pair.client->SetQuiet(true);
        pair.client->Close();
    }
};

// Gives a record that differs from a default Media, so a test can tell an untouched record from
// one that was reset.
Media named(const std::string& name) {
    Media m;
    m.setName(name);
    return m;
}

// One method and its check. The two names serve both as the trace of a failing case and as the
// input for the expected log message, so they must match what the proxy reports.
struct LostCase {
    std::string interfaceName;
    std::string method;
    // Makes the call and checks its value in one step, since the result types differ from method
    // to method.
    std::function<void(ClosedPair&)> expectLostValue;
};

// The table of expected values: null for objects, false for yes-or-no answers, default-constructed
// records and lists, and the failure constant where a result has one, such as COMMITRESULT_FAILED.
// A new method with a result needs a row here, as nothing else makes this test call it.
const std::vector<LostCase>& lostCases() {
    static const std::vector<LostCase> cases = {
        {"MediaCatalog", "getSettingsServer", [](ClosedPair& r) { EXPECT_EQ(r.catalog->getSettingsServer("s"), nullptr); }},
        {"MediaCatalog", "registerClient",
         [](ClosedPair& r) { EXPECT_EQ(r.catalog->registerClient("c", nullptr), nullptr); }},
        {"MediaCatalog", "registerClientDetailed",
         [](ClosedPair& r) { EXPECT_EQ(r.catalog->registerClientDetailed("c", nullptr), nullptr); }},

        {"ServerSession", "getMediaFormats",
         [](ClosedPair& r) { EXPECT_EQ(r.session->getMediaFormats(1, 2, 3, 4), MediaFormatList()); }},
        {"ServerSession", "getAvailableSpecialMedia",
         [](ClosedPair& r) { EXPECT_EQ(r.session->getAvailableSpecialMedia(), SpecialMediaIds()); }},
        {"ServerSession", "getSpecialMedia",
         [](ClosedPair& r) { EXPECT_EQ(r.session->getSpecialMedia(SPECIALMEDIAID_BANNER), Media()); }},
        {"ServerSession", "writeSpecialMedia", [](ClosedPair& r) { EXPECT_FALSE(r.session->writeSpecialMedia("/s")); }},
        {"ServerSession", "readSpecialMedia",
         [](ClosedPair& r) { EXPECT_EQ(r.session->readSpecialMedia("/s"), lostReadResults()); }},
        {"ServerSession", "openCatalog", [](ClosedPair& r) { EXPECT_EQ(r.session->openCatalog(), nullptr); }},
        {"ServerSession", "writeCatalogInPreKiroFormat",
         [](ClosedPair& r) { EXPECT_FALSE(r.session->writeCatalogInPreKiroFormat("/o")); }},
        {"ServerSession", "readMediaPack",
         [](ClosedPair& r) { EXPECT_EQ(r.session->readMediaPack("/p"), READMPACKRESULT_UNABLE_TO_LOAD); }},
        {"ServerSession", "writeMediaPack",
         [](ClosedPair& r) { EXPECT_FALSE(r.session->writeMediaPack("/p", MediaIds{1}, "n")); }},
        {"ServerSession", "isMediaEditAllowed", [](ClosedPair& r) { EXPECT_FALSE(r.session->isMediaEditAllowed()); }},
        {"ServerSession", "isMpackExportAllowed",
         [](ClosedPair& r) { EXPECT_FALSE(r.session->isMpackExportAllowed()); }},
        {"ServerSession", "writeCatalog", [](ClosedPair& r) { EXPECT_FALSE(r.session->writeCatalog("/c")); }},
        {"ServerSession", "readCatalog", [](ClosedPair& r) { EXPECT_EQ(r.session->readCatalog("/c", true), lostReadResults()); }},
        {"ServerSession", "isMediacatalogFull", [](ClosedPair& r) { EXPECT_FALSE(r.session->isMediacatalogFull()); }},
        {"ServerSession", "getDefaultMedia", [](ClosedPair& r) { EXPECT_EQ(r.session->getDefaultMedia(), Media()); }},
        {"ServerSession", "getParameterDetails",
         [](ClosedPair& r) { EXPECT_EQ(r.session->getParameterDetails(), ParameterDetails()); }},
        {"ServerSession", "getEngineMediaList",
         [](ClosedPair& r) { EXPECT_EQ(r.session->getEngineMediaList(), MediaList()); }},

        {"MediaIterator", "getNextMedia",
         [](ClosedPair& r) {
             // Starts with a name of its own, because this method hands its result back through
             // the argument. A proxy that cleared or overwrote the record before noticing the lost
             // connection would change it.
             Media media = named("kept");
             EXPECT_FALSE(r.iterator->getNextMedia(media));
             EXPECT_EQ(media, named("kept")) << "the caller's record is left as it was";
         }},
        {"MediaIterator", "nextMedia", [](ClosedPair& r) { EXPECT_FALSE(r.iterator->nextMedia()); }},
        {"MediaIterator", "getMedia", [](ClosedPair& r) { EXPECT_EQ(r.iterator->getMedia(), Media()); }},
        {"MediaIterator", "commit", [](ClosedPair& r) { EXPECT_EQ(r.iterator->commit(), COMMITRESULT_FAILED); }},

        {"Settings", "getSetting", [](ClosedPair& r) { EXPECT_EQ(r.settings->getSetting({"a"}), SettingItems()); }},
        {"Settings", "getPossibleValues",
         [](ClosedPair& r) { EXPECT_EQ(r.settings->getPossibleValues("x"), PossibleValues()); }},
    };
    // The table is a local static, built on the first call, so the reference stays valid for the
    // loop that uses it.
    return cases;
}

TEST(LostResults, EachMethodWithAResultReturnsItsLostValueAfterItsRecord) {
    for (const LostCase& c : lostCases()) {
        SCOPED_TRACE(c.interfaceName + "." + c.method);
        // Starts before the pair is made, so a message logged while building or closing it would
        // also be caught and would break the comparison below.
        keblog::Capture capture;
        // New for each case, so no method sees state left behind by the one before it.
        ClosedPair remotes;
        c.expectLostValue(remotes);
        // Compares the whole list: no record, a second one or one with another method's name fails
        // alike. It is read while the proxies still exist, so whatever their destruction might log
        // is not counted.
        EXPECT_EQ(capture.messages(), std::vector<std::string>{lostConnectionMessage(c.interfaceName, c.method)});
    }
}

}  // namespace
