// The frontend's end of the debugger's wire, played by a test on loopback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "devtools/vesper/common/io_stream.hpp"
#include "devtools/vesper/common/message.hpp"
#include "devtools/vesper/common/wire.hpp"
#include "platform/value/table.hpp"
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

  // Whether the debugger has closed the connection, reading past whatever it sent before.
  bool left() const {
    while (receive(1 << 16, 2).size() == 1 << 16) {
    }
    return closed();
  }
};

// One operation as the frontend received it.
struct Received {
  std::string operation;
  Value argument;
};

// A frontend on 127.0.0.1 that the test plays, speaking in commands and messages. While the session
// waits inside start() or restart(), the frontend's side runs on a thread of its own (`play`);
// otherwise on the test's.
class PlayedFrontend : public FrontendPeer {
 public:
  using FrontendPeer::FrontendPeer;
  ~PlayedFrontend() {
    if (player_.joinable()) player_.join();
  }

  void send_command(std::string_view operation, const Value& argument = {}) const {
    send(dump(encode_command(operation, argument)));
  }
  void send_message(std::string_view method, const Value& params = {}) const {
    send_command(operation::message, make_record({{"method", method}, {"params", params}}));
  }
  // The next operation, or one named "" when the session has closed or sent nothing for 2 s.
  Received receive_command() const {
    const std::optional<Value> command = decode_command(receive_frame(2));
    if (!command) return {};
    return {.operation = (*command)[1].as_text(), .argument = (*command)[2]};
  }

  // Runs the frontend's side on a thread until the next join().
  void play(std::function<void()> script) { player_ = std::thread(std::move(script)); }
  void join() { player_.join(); }

  // Answers a handshake as a frontend does, and hands back the address that came with it.
  std::string welcome(const Value& blackboxes, const Value& breakpoints) {
    return welcome_with(make_record({{"blackboxes", blackboxes}, {"breakpoints", breakpoints}}));
  }
  // The same with the params of "session.prepareInfo" as given.
  std::string welcome_with(const Value& prepare_info) {
    if (!accept()) return "nobody came";
    const Received handshake = receive_command();
    if (handshake.operation != operation::handshake) return "no handshake";
    send_command(operation::handshaked);
    const Received prepare = receive_command();
    if (prepare.operation != operation::message ||
        prepare.argument["method"] != method::sessionPrepare ||
        !prepare.argument["params"].is_nothing()) {
      return "no sessionPrepare";
    }
    send_message(request::prepareInfo, prepare_info);
    return handshake.argument.as_text();
  }

 private:
  std::thread player_;
};

}  // namespace lanchuan::vesper
