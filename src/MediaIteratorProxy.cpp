// Each method of IMediaIterator as one remote call.
#include "MediaIteratorProxy.h"

namespace vusk::iface::pelk {

// Methods without a result go through send, those with one through call, which also takes a
// PELK_LOST_CONNECTION entry.
void MediaIteratorProxy::setQuery(const MediaQuery& query) { send(45, query); }

// The reply carries two results: the bool and, through detail::out, the media that the caller's
// object receives.
bool MediaIteratorProxy::getNextMedia(Media& media) {
    return call<bool>(46, PELK_LOST_CONNECTION(MediaIterator, getNextMedia), detail::out(media));
}

bool MediaIteratorProxy::nextMedia() {
    return call<bool>(47, PELK_LOST_CONNECTION(MediaIterator, nextMedia));
}

Media MediaIteratorProxy::getMedia() {
    return call<Media>(48, PELK_LOST_CONNECTION(MediaIterator, getMedia));
}

void MediaIteratorProxy::setMedia(const Media& media) { send(49, media); }

void MediaIteratorProxy::removeMedia() { send(50); }

void MediaIteratorProxy::insertMedia(const Media& media) { send(51, media); }

void MediaIteratorProxy::moveMedia(Direction direction) { send(52, direction); }

void MediaIteratorProxy::rollback() { send(53); }

// Uses call, unlike rollback, because the caller needs the CommitResult.
CommitResult MediaIteratorProxy::commit() {
    return call<CommitResult>(54, PELK_LOST_CONNECTION(MediaIterator, commit));
}

}  // namespace vusk::iface::pelk
