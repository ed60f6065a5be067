// Text output shared by records and lists.
#pragma once

#include <pelk/Export.h>
#include <pelk/ToString.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace vusk::iface::pelk::detail {

// "[", the elements' text separated by ", ", "]".
template <class L>
void printList(std::ostream& os, const L& list) {
    os << '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first) os << ", ";
        first = false;
        os << element;
    }
    os << ']';
}

template <class T>
std::string textOf(const T& value) {
    std::ostringstream os;
    os << value;
    return os.str();
}

}  // namespace vusk::iface::pelk::detail

namespace vusk::iface::pelk {

// The generic text conversion. Each type's instance is made, and exported, in the file that
// defines the type's output: template PELK_EXPORT std::string ToString<T>(const T&);
template <class T>
std::string ToString(const T& value) {
    return detail::textOf(value);
}

}  // namespace vusk::iface::pelk
