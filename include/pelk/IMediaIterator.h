// The editing cursor over the media catalog, implemented by the server and opened with
// IServerSession::openCatalog.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/Media.h>
#include <pelk/MediaQuery.h>

namespace vusk::iface::pelk {

struct PELK_EXPORT IMediaIterator {
    virtual void setQuery(const MediaQuery& query) = 0;
    // Fills `media` with the next medium. Through a proxy: when the server answers, `media` is
    // replaced by the record it sent back, whatever the result; when the connection is lost the
    // result is false and `media` is left as it was, as it is when a damaged reply throws.
    virtual bool getNextMedia(Media& media) = 0;
    virtual bool nextMedia() = 0;
    virtual Media getMedia() = 0;
    virtual void setMedia(const Media& media) = 0;
    virtual void removeMedia() = 0;
    virtual void insertMedia(const Media& media) = 0;
    virtual void moveMedia(Direction direction) = 0;
    virtual void rollback() = 0;
    virtual CommitResult commit() = 0;
    virtual ~IMediaIterator();
};

}  // namespace vusk::iface::pelk
