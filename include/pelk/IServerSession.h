// A registered client's session with the media catalog server, the result of
// IMediaCatalog::registerClient and registerClientDetailed. The server implements it.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/IEngineMediaListClient.h>
#include <pelk/IMediaIterator.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/MediaFormat.h>
#include <pelk/ParameterDetail.h>
#include <pelk/ReadResult.h>

#include <memory>
#include <string>

namespace vusk::iface::pelk {

struct PELK_EXPORT IServerSession {
    // A client calls it before it goes, so that the server lets go of the objects it was handed.
    virtual void unregisterClient() = 0;
    virtual MediaFormatList getMediaFormats(int first, int second, int third, int fourth) = 0;
    virtual SpecialMediaIds getAvailableSpecialMedia() = 0;
    virtual Media getSpecialMedia(SpecialMediaId specialMedia) = 0;
    virtual void setSpecialMedia(SpecialMediaId specialMedia, const Media& media) = 0;
    virtual bool writeSpecialMedia(const std::string& path) = 0;
    virtual ReadResultList readSpecialMedia(const std::string& path) = 0;
    virtual std::shared_ptr<IMediaIterator> openCatalog() = 0;
    virtual void closeCatalog(bool flag) = 0;
    virtual bool writeCatalogInPreKiroFormat(const std::string& path) = 0;
    virtual ReadMpackResult readMediaPack(const std::string& path) = 0;
    virtual bool writeMediaPack(const std::string& path, const MediaIds& mediaIds, const std::string& name) = 0;
    virtual bool isMediaEditAllowed() = 0;
    virtual void setMediaEditAllowed(bool allowed) = 0;
    virtual bool isMpackExportAllowed() = 0;
    virtual void setMpackExportAllowed(bool allowed) = 0;
    virtual bool writeCatalog(const std::string& path) = 0;
    virtual ReadResultList readCatalog(const std::string& path, bool flag) = 0;
    virtual bool isMediacatalogFull() = 0;
    virtual Media getDefaultMedia() = 0;
    virtual ParameterDetails getParameterDetails() = 0;
    virtual MediaList getEngineMediaList() = 0;
    virtual void setEngineMediaList(const MediaList& mediaList) = 0;
    // `client` stays alive, and with it its connection, for as long as the server keeps the
    // reference. Its callbacks come on the runtime's thread (see IMediaCatalog.h).
    virtual void registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient> client) = 0;
    virtual ~IServerSession();
};

}  // namespace vusk::iface::pelk
