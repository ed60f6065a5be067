// Fatal and trace records of the library.
#pragma once

#include <keblog/keblog.h>

namespace vusk::iface::pelk::detail {

constexpr int kFatalConstant = 1;
constexpr int kErrorCode = 11504;
constexpr const char* kComponent = "PELK";
constexpr int kTraceLevel = 2;

}  // namespace vusk::iface::pelk::detail

#define PELK_QUALIFIED(name) "vusk::iface::pelk::" name

// One fatal record. The format is a literal; a value goes in only as the argument of a "%s".
#define PELK_FATAL_AT(file, line, function, ...)                                           \
    ::keb_zem_log((file), (line), (function), ::vusk::iface::pelk::detail::kComponent,     \
                  ::keb_zem_fatal(::vusk::iface::pelk::detail::kFatalConstant,             \
                                  ::vusk::iface::pelk::detail::kErrorCode, __VA_ARGS__))

#define PELK_FATAL(function, ...) PELK_FATAL_AT(__FILE__, __LINE__, function, __VA_ARGS__)

// A trace record with an empty message, written only when tracing at level 2 is on.
#define PELK_TRACE(function)                                                                  \
    do {                                                                                      \
        if (::trace_enabled(::vusk::iface::pelk::detail::kTraceLevel) != 0)                   \
            ::keb_trc_log(__FILE__, __LINE__, (function), ::vusk::iface::pelk::detail::kComponent, \
                          ::keb_trc_msg(""));                                                 \
    } while (false)
