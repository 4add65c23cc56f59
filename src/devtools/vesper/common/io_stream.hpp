// The debugger's byte stream to its frontend: one TCP connection, on which the debugger is the
// client. Its waits hold up the caller, which is the game's thread: the debugger may do that, and
// keeps each wait bounded (a second to connect, the read's own timeout, and a few seconds in all
// for a write that the peer does not take).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lanchuan {
class DebugSocket;
}

namespace lanchuan::vesper {

struct StreamAddress {
  std::string host;
  std::uint16_t port = 0;
  // The longest that one write may wait for a peer whose buffer is full, in seconds. A frontend
  // that has stopped reading would otherwise hold the game for as long as it stays connected.
  double write_timeout = 5;
};

// The most that one read takes in. What else has arrived waits in the socket for the next read,
// so a peer that sends without pause cannot keep the game in one read.
inline constexpr std::size_t read_limit = 1 << 20;

// How an operation went: the error text is set when it failed.
struct Outcome {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

struct Reading {
  bool ok = true;
  // What arrived, joined; possibly nothing.
  std::string bytes;
  std::string error;
  explicit operator bool() const { return ok; }
};

class IOStream {
 public:
  explicit IOStream(StreamAddress address);
  IOStream(IOStream&&) noexcept;
  IOStream& operator=(IOStream&&) noexcept;
  ~IOStream();

  // Connects, waiting up to a second. A connection that has not stood up by then is a failure,
  // so that nothing is ever written to a socket still on its way.
  Outcome open();
  void close();

  // Every byte, or the send error that stopped it. A peer whose buffer is full is waited for, a
  // tenth of a second at a time, up to the address's `write_timeout` in all; then the write fails
  // with "timeout".
  Outcome write(std::string_view data);
  // Waits up to `timeout` seconds for data, then takes what has arrived, up to `read_limit` bytes.
  // A peer that has ended the connection makes it fail with "remote closed", once the bytes that it
  // sent before the end have been handed over by an earlier read.
  Reading read(double timeout = 0);

  bool is_opened() const { return socket_ != nullptr; }
  bool is_closed() const { return socket_ == nullptr; }

  const StreamAddress& address() const { return address_; }

 private:
  StreamAddress address_;
  std::unique_ptr<DebugSocket> socket_;
};

}  // namespace lanchuan::vesper
