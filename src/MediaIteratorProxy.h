// The client's side of the server's IMediaIterator objects.
#pragma once

#include <pelk/IMediaIterator.h>

#include "core/Frame.h"
#include "core/LostResults.h"

namespace vusk::iface::pelk {

class MediaIteratorProxy final : public detail::ProxyBase<detail::MediaIteratorBinding> {
public:
    using ProxyBase::ProxyBase;

    void setQuery(const MediaQuery& query) override;
    // Brings the flag and the media back in one call, 46, where nextMedia followed by getMedia
    // takes two, 47 and 48.
    bool getNextMedia(Media& media) override;
    bool nextMedia() override;
    Media getMedia() override;
    void setMedia(const Media& media) override;
    void removeMedia() override;
    void insertMedia(const Media& media) override;
    // Only the direction is sent, so the media to move is not named in the call.
    void moveMedia(Direction direction) override;
    void rollback() override;
    CommitResult commit() override;
};

}  // namespace vusk::iface::pelk
