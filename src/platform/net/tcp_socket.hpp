// A TCP connection that never makes its caller wait, for clients that poll it from the frame loop:
// each call does what can be done at once and reports how things stand.
//
// The peer is given as a numeric address, since looking a name up could hold up a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lanchuan {

class TcpSocket {
 public:
  TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket();

  struct Attempt {
    bool connected = false;
    // Why not: "connecting" while the peer has not answered yet, "already connected" for a socket
    // that a previous attempt connected, or the reason that this try failed.
    std::string status;
  };
  // One step of connecting: learns how the try under way went, and starts a new one if there is
  // none or it failed. Call again until it answers connected or "already connected".
  Attempt connect(std::string_view address, std::uint16_t port);

  struct Received {
    // What had arrived, up to the amount asked for, even when the status tells that the
    // connection is gone.
    std::string bytes;
    // Empty while the connection stands; "closed" once the peer has ended it; "Socket is not
    // connected" when there is no connection to read from.
    std::string status;
  };
  // Reads at most `at_most` bytes; any more wait for the next call.
  Received receive(std::size_t at_most);

  struct Sent {
    // The bytes of this call that went out at once. The others wait in the socket and go out at a
    // later send or receive, in order, so a full buffer loses nothing.
    std::size_t count = 0;
    // Empty unless the bytes cannot be sent at all.
    std::string error;
  };
  // With more than `most_waiting` bytes still waiting after it, the peer is taken to have stopped
  // reading: the connection is dropped, and the error says so.
  Sent send(std::string_view bytes, std::size_t most_waiting = std::size_t{4} << 20);

  // Drops the connection and whatever had not gone out yet. The socket can connect again.
  void close();

  bool is_connected() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lanchuan
