// The runtime's types that the exported signatures name.
#pragma once

namespace vusk::dravel::quorv {
class ByteStream;
class ConnectionHandler;
}  // namespace vusk::dravel::quorv

namespace vusk::iface::pelk {
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::ConnectionHandler;
}  // namespace vusk::iface::pelk
