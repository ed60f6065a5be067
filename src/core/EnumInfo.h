// Names of the enumerations, from the one table.
#pragma once

#include <pelk/Enumerations.h>

#include <cstddef>
#include <string_view>

namespace vusk::iface::pelk::detail {

template <class E>
struct EnumInfo;

#define PELK_ENUM_BEGIN(Name)                                          \
    template <>                                                        \
    struct EnumInfo<Name> {                                            \
        static constexpr std::string_view unknown = "unknown " #Name;  \
        static constexpr char notAName[] = "Value is not a " #Name ": %s"; \
        static constexpr std::string_view names[] = {
#define PELK_ENUMERATOR(Name, Enumerator) #Enumerator,
#define PELK_ENUM_END(Name)                                                   \
        };                                                                    \
        static constexpr int count = static_cast<int>(std::size(names));     \
        static constexpr std::string_view nameOf(Name value) {                \
            const int n = static_cast<int>(value);                            \
            return n >= 0 && n < count ? names[n] : unknown;                  \
        }                                                                     \
    };
#include <pelk/Enumerations.def>

}  // namespace vusk::iface::pelk::detail
