// A websocket client that never blocks the frame. Its network work runs only inside `pump`, which
// does what is ready and returns at once; the game pumps it once a frame and hears, in order, that
// the connection opened or could not be opened, each message received, and that it ended.
//
// Only "ws://host[:port][/path]" is spoken, with no blank or control character in it or in the
// sub-protocol, which go into the request as they are; any other fails at once. Texts given to
// send before the connection is open wait and go out, in order, once it is; those waiting are
// bounded, as what comes in is (see `WebSocketLimits`). Dropping the handle
// drops the connection at once, without a closing handshake.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lanchuan::net {

// What a peer may make the client take in or hold. A peer that announces a longer message is cut
// off at once, before any of it is read. A pump reads at most `per_pump` bytes and lets at most
// `frames_per_pump` frames begin, whatever they carry, and leaves the rest in the socket for the
// next, so that a peer that keeps sending cannot hold up a frame; it hands on messages until they
// have made `per_pump` bytes. A peer that sends more pings and pongs, or more short pieces of one
// message, than a server has any use for is cut off.
struct WebSocketLimits {
  std::size_t message = std::size_t{1} << 20;
  std::size_t per_pump = std::size_t{256} << 10;
  std::size_t frames_per_pump = 1024;
  std::size_t controls_per_pump = 64;
  std::size_t controls_per_message = 16;
  // A piece of a message that is not its last and carries fewer bytes than `small_fragment`.
  std::size_t small_fragments_per_message = 16;
  std::size_t small_fragment = 128;
  // The answer to the opening handshake, which a server keeps to a few hundred bytes.
  std::size_t handshake = std::size_t{16} << 10;
  // Bytes given to send that the peer has not taken yet. Past them the connection is dropped.
  std::size_t unsent = std::size_t{4} << 20;
};

class WebSocket {
 public:
  struct Event {
    enum class Kind { opened, failed, message, ended };
    Kind kind;
    // A message's bytes; for `failed` and `ended`, the reason.
    std::string data;
    bool binary = false;
  };

  // Starts connecting at once. `protocol` is the sub-protocol asked for; empty asks for none.
  WebSocket(std::string_view url, std::string_view protocol, WebSocketLimits limits = {});
  WebSocket(const WebSocket&) = delete;
  ~WebSocket();

  void send_text(std::string text);
  void send_binary(std::string bytes);

  // Runs what is ready and hands each event that has happened to `deliver`. After `failed` or
  // `ended` nothing more comes. `deliver` may drop this handle; then it hears no more.
  void pump(const std::function<void(const Event&)>& deliver);

 private:
  struct Connection;
  // Shared with a running pump, which must outlive a drop from inside `deliver`.
  std::shared_ptr<Connection> connection_;
};

}  // namespace lanchuan::net
