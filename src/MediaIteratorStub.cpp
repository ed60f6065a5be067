// Each method number of IMediaIterator answered by the implementation.
#include "MediaIteratorStub.h"

namespace vusk::iface::pelk {

// The numbers 45 to 54 must match those in MediaIteratorProxy. If they differed, a request would
// reach another method: 50 removes a media while 51 inserts one.
std::optional<std::shared_ptr<ByteStream>> MediaIteratorStub::dispatch(int method, detail::Request<IMediaIterator>& request) {
    switch (method) {
        case 45: return request.answer(&IMediaIterator::setQuery);
        // The Media& parameter is a result, matching detail::out in the proxy.
        case 46: return request.answer(&IMediaIterator::getNextMedia);
        case 47: return request.answer(&IMediaIterator::nextMedia);
        case 48: return request.answer(&IMediaIterator::getMedia);
        case 49: return request.answer(&IMediaIterator::setMedia);
        case 50: return request.answer(&IMediaIterator::removeMedia);
        case 51: return request.answer(&IMediaIterator::insertMedia);
        case 52: return request.answer(&IMediaIterator::moveMedia);
        case 53: return request.answer(&IMediaIterator::rollback);
        case 54: return request.answer(&IMediaIterator::commit);
        // Numbers of other interfaces, such as 34 or 41, end here with no reply.
        default: return std::nullopt;
    }
}

}  // namespace vusk::iface::pelk
