#include <pelk/IMediaIterator.h>

namespace vusk::iface::pelk {

// Defined here so that the interface's type information lives in the library.
IMediaIterator::~IMediaIterator() {}

}  // namespace vusk::iface::pelk
