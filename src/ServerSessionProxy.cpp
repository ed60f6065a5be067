// Each method of IServerSession as one remote call.
#include "ServerSessionProxy.h"

namespace vusk::iface::pelk {

void ServerSessionProxy::unregisterClient() { send(8); }

MediaFormatList ServerSessionProxy::getMediaFormats(int first, int second, int third, int fourth) {
    return call<MediaFormatList>(9, PELK_LOST_CONNECTION(ServerSession, getMediaFormats), first, second, third, fourth);
}

SpecialMediaIds ServerSessionProxy::getAvailableSpecialMedia() {
    return call<SpecialMediaIds>(10, PELK_LOST_CONNECTION(ServerSession, getAvailableSpecialMedia));
}

Media ServerSessionProxy::getSpecialMedia(SpecialMediaId specialMedia) {
    return call<Media>(11, PELK_LOST_CONNECTION(ServerSession, getSpecialMedia), specialMedia);
}

void ServerSessionProxy::setSpecialMedia(SpecialMediaId specialMedia, const Media& media) {
    send(12, specialMedia, media);
}

bool ServerSessionProxy::writeSpecialMedia(const std::string& path) {
    return call<bool>(13, PELK_LOST_CONNECTION(ServerSession, writeSpecialMedia), path);
}

ReadResultList ServerSessionProxy::readSpecialMedia(const std::string& path) {
    return call<ReadResultList>(14, PELK_LOST_CONNECTION(ServerSession, readSpecialMedia), path);
}

std::shared_ptr<IMediaIterator> ServerSessionProxy::openCatalog() {
    return call<std::shared_ptr<IMediaIterator>>(15, PELK_LOST_CONNECTION(ServerSession, openCatalog));
}

void ServerSessionProxy::closeCatalog(bool flag) { send(16, flag); }

bool ServerSessionProxy::writeCatalogInPreKiroFormat(const std::string& path) {
    return call<bool>(17, PELK_LOST_CONNECTION(ServerSession, writeCatalogInPreKiroFormat), path);
}

ReadMpackResult ServerSessionProxy::readMediaPack(const std::string& path) {
    return call<ReadMpackResult>(18, PELK_LOST_CONNECTION(ServerSession, readMediaPack), path);
}

bool ServerSessionProxy::writeMediaPack(const std::string& path, const MediaIds& mediaIds, const std::string& name) {
    return call<bool>(19, PELK_LOST_CONNECTION(ServerSession, writeMediaPack), path, mediaIds, name);
}

bool ServerSessionProxy::isMediaEditAllowed() {
    return call<bool>(20, PELK_LOST_CONNECTION(ServerSession, isMediaEditAllowed));
}

void ServerSessionProxy::setMediaEditAllowed(bool allowed) { send(21, allowed); }

bool ServerSessionProxy::isMpackExportAllowed() {
    return call<bool>(22, PELK_LOST_CONNECTION(ServerSession, isMpackExportAllowed));
}

void ServerSessionProxy::setMpackExportAllowed(bool allowed) { send(23, allowed); }

bool ServerSessionProxy::writeCatalog(const std::string& path) {
    return call<bool>(24, PELK_LOST_CONNECTION(ServerSession, writeCatalog), path);
}

ReadResultList ServerSessionProxy::readCatalog(const std::string& path, bool flag) {
    return call<ReadResultList>(25, PELK_LOST_CONNECTION(ServerSession, readCatalog), path, flag);
}

bool ServerSessionProxy::isMediacatalogFull() {
    return call<bool>(26, PELK_LOST_CONNECTION(ServerSession, isMediacatalogFull));
}

Media ServerSessionProxy::getDefaultMedia() {
    return call<Media>(27, PELK_LOST_CONNECTION(ServerSession, getDefaultMedia));
}

ParameterDetails ServerSessionProxy::getParameterDetails() {
    return call<ParameterDetails>(28, PELK_LOST_CONNECTION(ServerSession, getParameterDetails));
}

MediaList ServerSessionProxy::getEngineMediaList() {
    return call<MediaList>(29, PELK_LOST_CONNECTION(ServerSession, getEngineMediaList));
}

void ServerSessionProxy::setEngineMediaList(const MediaList& mediaList) { send(30, mediaList); }

void ServerSessionProxy::registerEngineMediaListClient(std::shared_ptr<IEngineMediaListClient> client) {
    send(31, client);
}

}  // namespace vusk::iface::pelk
