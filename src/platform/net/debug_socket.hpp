// A TCP connection whose calls may wait, each for a time that the caller gives. It serves tools
// that run inside the game's thread and are allowed to hold it up, as a debugger that has paused
// the game is; the game's own clients use TcpSocket, which never waits.
//
// Every operation answers at once or after its wait, with the socket's own error text on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lanchuan {

class DebugSocket {
 public:
  DebugSocket();
  DebugSocket(const DebugSocket&) = delete;
  DebugSocket& operator=(const DebugSocket&) = delete;
  ~DebugSocket();

  // Starts connecting to a host, by name or number; an error is one that shows before the peer
  // has been asked, such as a name that does not resolve.
  std::string start_connect(std::string_view host, std::uint16_t port);
  // Empty once the connection stands; else why not, "connecting" while it is still under way.
  std::string status() const;

  // Whether the socket could take bytes or give them, after waiting up to that many seconds. An
  // error or a hang-up counts as ready, so that the next call reports it.
  bool wait_writable(double seconds) const;
  bool wait_readable(double seconds) const;

  struct Transfer {
    std::size_t count = 0;
    // Empty unless the transfer failed. A receive that finds the connection ended by the peer
    // without an error reports `closed`.
    std::string error;
    bool closed = false;
  };
  // As much as the socket takes now; a count of 0 with no error means it took nothing.
  Transfer send(std::string_view bytes);
  // At most `room` bytes, appended to `into`, of those that have arrived.
  Transfer receive(std::string& into, std::size_t room);

  void close();
  bool is_open() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lanchuan
