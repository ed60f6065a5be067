// Each method number of ISettings answered by the implementation.
#include "SettingsStub.h"

namespace vusk::iface::pelk {

std::optional<std::shared_ptr<ByteStream>> SettingsStub::dispatch(int method, detail::Request<ISettings>& request) {
    switch (method) {
        case 57: return request.answer(&ISettings::getSetting);
        case 58: return request.answer(&ISettings::setSetting);
        case 59: return request.answer(&ISettings::getPossibleValues);
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
