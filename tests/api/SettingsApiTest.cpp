// The settings service through the shared library alone: an implementation of the program's own
// on the server side of a loopback pair, called from the client side.
#include "../SettingSupport.h"
#include <pelk/ISettings.h>
#include <pelk/ListMarshallers.h>
#include <pelk/PossibleValuesMarshaller.h>
#include <pelk/SettingItemMarshaller.h>
#include <pelk/SettingsMarshaller.h>
#include <pelk/ToString.h>

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/Loopback.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace vusk::iface::pelk;
using pelk_test::settingItem;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::LoopbackConnection;

class Store : public ISettings {
public:
    SettingItems getSetting(const SettingKeys& keys) override {
        SettingItems found;
        for (const auto& key : keys) {
            for (const auto& item : items) {
                if (item.getKey() == key) found.push_back(item);
            }
        }
        return found;
    }
    void setSetting(const SettingItems& given) override { items.insert(items.end(), given.begin(), given.end()); }
    PossibleValues getPossibleValues(const std::string& text) override {
        PossibleValues p;
        p.setSubKeys({text});
        p.setValues({{"on", "off"}});
        return p;
    }
    SettingItems items;
};

TEST(SettingsApi, AServerObjectIsCalledFromTheClient) {
    auto pair = LoopbackConnection::MakePair();
    auto store = std::make_shared<Store>();
    auto wire = std::make_shared<ByteStream>(static_cast<std::size_t>(SettingsMarshaller::SizeOf(store)));
    SettingsMarshaller::Encode(wire, store, pair.server);
    std::shared_ptr<ISettings> settings = SettingsMarshaller::Decode(wire, pair.client);
    ASSERT_TRUE(settings);
    EXPECT_NE(ToString(settings), ToString(std::shared_ptr<ISettings>(store))) << "the client holds a proxy";

    settings->setSetting({settingItem("speed", "2"), settingItem("mode", "duplex")});
    EXPECT_EQ(store->items.size(), 2u);
    EXPECT_EQ(settings->getSetting({"mode", "none"}), SettingItems{settingItem("mode", "duplex")});
    const PossibleValues values = settings->getPossibleValues("mode");
    EXPECT_EQ(ToString(values), "PossibleValues; sub_keys=[mode]; values=[[on, off]]");

    settings.reset();
    EXPECT_EQ(store.use_count(), 1) << "the release let the stub go";
    pair.client->Close();
}

TEST(SettingsApi, RecordsAndTheirListsTravelAndPrint) {
    const SettingItems items{settingItem("k", "1"), settingItem("", "")};
    EXPECT_EQ(ToString(items), "[SettingItem; key=k; value=1, SettingItem; key=; value=]");
    std::ostringstream os;
    os << items[0];
    EXPECT_EQ(os.str(), ToString(items[0]));

    auto stream = std::make_shared<ByteStream>(static_cast<std::size_t>(SettingItemsMarshaller::SizeOf(items)));
    SettingItemsMarshaller::Encode(stream, items, nullptr);
    EXPECT_EQ(SettingItemsMarshaller::Decode(stream, nullptr), items);
    EXPECT_EQ(SettingItemMarshaller::SizeOf(settingItem("ab", "c")), 11);
    EXPECT_EQ(PossibleValuesMarshaller::SizeOf(PossibleValues()), 8);
}

TEST(SettingsApi, AReferenceOfTheProgramsOwnCannotTravelFromTheClient) {
    auto pair = LoopbackConnection::MakePair();
    keblog::Capture capture;
    auto stream = std::make_shared<ByteStream>(4);
    SettingsMarshaller::Encode(stream, std::make_shared<Store>(), pair.client);
    EXPECT_EQ(stream->Bytes(), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(SettingsMarshaller::Decode(stream, pair.client), nullptr);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Failed to encode Settings", "Failed to decode Settings"}));
    pair.client->Close();
}

}  // namespace
