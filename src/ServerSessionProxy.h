// The client's side of the server's IServerSession objects.
#pragma once

#include <pelk/IServerSession.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class ServerSessionProxy final : public detail::ProxyBase<detail::ServerSessionBinding> {
public:
    using ProxyBase::ProxyBase;

    void unregisterClient() override;
    MediaFormatList getMediaFormats(int first, int second, int third, int fourth) override;
    SpecialMediaIds getAvailableSpecialMedia() override;
    Media getSpecialMedia(SpecialMediaId specialMedia) override;
    void setSpecialMedia(SpecialMediaId specialMedia, const Media& media) override;
    bool writeSpecialMedia(const std::string& path) override;
    ReadResultList readSpecialMedia(const std::string& path) override;
    std::shared_ptr<IMediaIterator> openCatalog() override;
    void closeCatalog(bool flag) override;
    bool writeCatalogInPreKiroFormat(const std::string& path) override;
    ReadMpackResult readMediaPack(const std::string& path) override;
    bool writeMediaPack(const std::string& path, const MediaIds& mediaIds, const std::string& name) override;
    bool isMediaEditAllowed() override;
    void setMediaEditAllowed(bool allowed) override;
    bool isMpackExportAllowed() override;
    void setMpackExportAllowed(bool allowed) override;
    bool writeCatalog(const std::string& path) override;
    ReadResultList readCatalog(const std::string& path, bool flag) override;
    bool isMediacatalogFull() override;
    Media getDefaultMedia() override;
    ParameterDetails getParameterDetails() override;
    MediaList getEngineMediaList() override;
    void setEngineMediaList(const MediaList& mediaList) override;
    void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient> client) override;
};

}  // namespace vusk::iface::pelk
