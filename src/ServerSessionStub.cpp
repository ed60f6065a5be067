// Each method number of IServerSession answered by the implementation.
#include "ServerSessionStub.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> ServerSessionStub::dispatch(int method, detail::Request<IServerSession>& request) {
    switch (method) {
        case 8: return request.answer(&IServerSession::unregisterClient);
        case 9: return request.answer(&IServerSession::getMediaFormats);
        case 10: return request.answer(&IServerSession::getAvailableSpecialMedia);
        case 11: return request.answer(&IServerSession::getSpecialMedia);
        case 12: return request.answer(&IServerSession::setSpecialMedia);
        case 13: return request.answer(&IServerSession::writeSpecialMedia);
        case 14: return request.answer(&IServerSession::readSpecialMedia);
        case 15: return request.answer(&IServerSession::openCatalog);
        case 16: return request.answer(&IServerSession::closeCatalog);
        case 17: return request.answer(&IServerSession::writeCatalogInPreKiroFormat);
        case 18: return request.answer(&IServerSession::readMediaPack);
        case 19: return request.answer(&IServerSession::writeMediaPack);
        case 20: return request.answer(&IServerSession::isMediaEditAllowed);
        case 21: return request.answer(&IServerSession::setMediaEditAllowed);
        case 22: return request.answer(&IServerSession::isMpackExportAllowed);
        case 23: return request.answer(&IServerSession::setMpackExportAllowed);
        case 24: return request.answer(&IServerSession::writeCatalog);
        case 25: return request.answer(&IServerSession::readCatalog);
        case 26: return request.answer(&IServerSession::isMediacatalogFull);
        case 27: return request.answer(&IServerSession::getDefaultMedia);
        case 28: return request.answer(&IServerSession::getParameterDetails);
        case 29: return request.answer(&IServerSession::getEngineMediaList);
        case 30: return request.answer(&IServerSession::setEngineMediaList);
        case 31: return request.answer(&IServerSession::registerEngineMediaListClient);
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
