// The frontend's end of the debugger's wire, played by a test on loopback.
#pragma once

#include "devtools/vesper/common/io_stream.hpp"
#include "devtools/vesper/common/wire.hpp"
#include "support/loopback_peer.hpp"

namespace lanchuan::vesper {

class FrontendPeer : public LoopbackPeer {
 public:
  using LoopbackPeer::LoopbackPeer;

  StreamAddress address() const { return {.host = "127.0.0.1", .port = port()}; }

  // The payload of the next frame, or nothing once the frames stop coming for `seconds`.
  std::string receive_frame(double seconds = 1) const {
    std::string buffer = receive(4, seconds);
    if (buffer.size() < 4) return {};
    std::size_t length = 0;
    for (int index = 3; index >= 0; --index) {
      length = length << 8 | static_cast<unsigned char>(buffer[index]);
    }
    buffer += receive(length, seconds);
    return parse(buffer).payload.value_or("");
  }
};

}  // namespace lanchuan::vesper
