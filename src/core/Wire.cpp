/*
 * Builds the messages and throws for the inline coders: std::length_error for sizes too large to
 * send, std::out_of_range for negative string lengths received.
 */
#include "core/Wire.h"

namespace vusk::iface::pelk::detail {

void throwTooLarge(const char* what, std::size_t size) {
    throw std::length_error(std::string("pelk: ") + what + " of " + std::to_string(size) +
                            " does not fit the wire's 32-bit sizes");
}

void throwNegativeLength(std::int32_t length) {
    throw std::out_of_range("pelk: negative string length " + std::to_string(length) + " in the stream");
}

}  // namespace vusk::iface::pelk::detail
