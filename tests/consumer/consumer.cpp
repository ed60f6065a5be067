// Publishes a catalog, connects to it and stores a setting in it through the client's proxy.
#include <pelk/pelk.h>

#include <iostream>
#include <memory>
#include <string>

using namespace vusk::iface::pelk;

namespace {

class Settings : public ISettings {
public:
    SettingItems getSetting(const SettingKeys&) override { return stored_; }
    void setSetting(const SettingItems& items) override { stored_ = items; }
    PossibleValues getPossibleValues(const std::string&) override { return {}; }

private:
    SettingItems stored_;
};

class Catalog : public IMediaCatalog {
public:
    static void Publish(std::shared_ptr<Catalog> catalog) { RegisterServer(std::move(catalog)); }
    static void Withdraw() { UnregisterServer(); }

    std::shared_ptr<ISettings> getSettingsServer(const std::string&) override { return settings_; }
    std::shared_ptr<IServerSession> registerClient(const std::string&, std::shared_ptr<IClientSession>) override {
        return nullptr;
    }
    std::shared_ptr<IServerSession> registerClientDetailed(const std::string&,
                                                           std::shared_ptr<IClientSessionDetailed>) override {
        return nullptr;
    }

private:
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
};

}  // namespace

int main() {
    Catalog::Publish(std::make_shared<Catalog>());
    bool stored = false;
    if (std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect()) {
        std::shared_ptr<ISettings> settings = catalog->getSettingsServer("consumer");
        SettingItem unit;
        unit.setKey("unit");
        unit.setValue("mm");
        settings->setSetting({unit});
        const SettingItems items = settings->getSetting({"unit"});
        std::cout << "settings: " << items << '\n';
        stored = items == SettingItems{unit};
    }
    Catalog::Withdraw();
    return stored ? 0 : 1;
}
