// What a proxy method returns when the connection is lost before its reply comes, after the
// lost-connection record, one entry per result type of the remote methods.
//
// Whether the record ends the process is the logging library's business, so a caller may go on:
// it must not be told that work was done that never reached the server. Where the empty value
// would say so, the entry says that the work failed. A method whose result type has no entry here
// does not build: add the type with the value that misleads least.
#pragma once

#include "core/Frame.h"

#include <pelk/Enumerations.h>
#include <pelk/IMediaIterator.h>
#include <pelk/IServerSession.h>
#include <pelk/ISettings.h>
#include <pelk/Lists.h>
#include <pelk/Media.h>
#include <pelk/PossibleValues.h>
#include <pelk/ReadResult.h>

#include <memory>

namespace vusk::iface::pelk::detail {

#define PELK_LOST_RESULT(Type, ...)                \
    template <>                                    \
    struct LostResult<Type> {                      \
        static Type value() { return __VA_ARGS__; } \
    };

// The one problem of a read whose answer never came.
inline ReadResultList lostRead() {
    ReadResult lost;
    lost.setError(READERROR_NO_FILE);  // claims nothing about a file that was never read
    lost.setLine(0);
    lost.setMessage("The connection was lost unexpectedly before the server answered");
    return {lost};
}

// Outcomes: a failure, never a success.
PELK_LOST_RESULT(bool, false)  // not written, not allowed, not there
PELK_LOST_RESULT(CommitResult, COMMITRESULT_FAILED)
PELK_LOST_RESULT(ReadMpackResult, READMPACKRESULT_UNABLE_TO_LOAD)
PELK_LOST_RESULT(ReadResultList, lostRead())  // an empty list would mean "read without a problem"

// What a getter brings back: nothing, as if there were none.
PELK_LOST_RESULT(Media, Media())
PELK_LOST_RESULT(MediaList, MediaList())
PELK_LOST_RESULT(MediaFormatList, MediaFormatList())
PELK_LOST_RESULT(SpecialMediaIds, SpecialMediaIds())
PELK_LOST_RESULT(ParameterDetails, ParameterDetails())
PELK_LOST_RESULT(SettingItems, SettingItems())
PELK_LOST_RESULT(PossibleValues, PossibleValues())

// References: empty.
PELK_LOST_RESULT(std::shared_ptr<IMediaIterator>, nullptr)
PELK_LOST_RESULT(std::shared_ptr<IServerSession>, nullptr)
PELK_LOST_RESULT(std::shared_ptr<ISettings>, nullptr)

#undef PELK_LOST_RESULT

}  // namespace vusk::iface::pelk::detail
