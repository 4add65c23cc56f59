// A listening end on 127.0.0.1 for the tests of clients that connect out over TCP. The test drives
// it by hand: it takes one connection at a time and sends and receives raw bytes. Loopback hands
// bytes over at once, so it needs no thread of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lanchuan {

class LoopbackPeer {
 public:
  // On a port of its own choosing, or on the one given.
  explicit LoopbackPeer(std::uint16_t port = 0);
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;
  ~LoopbackPeer();

  // A port on which nobody listens, until a peer is made on it.
  static std::uint16_t unused_port();
  std::uint16_t port() const { return port_; }

  // Whether somebody is knocking, within that many seconds.
  bool knocked(double seconds) const;
  // Takes the next connection in place of any earlier one; false when nobody knocks within two
  // seconds.
  bool accept();
  // False unless every byte went.
  bool send(std::string_view bytes) const;
  // Exactly that many bytes, or fewer if they stop coming for that many seconds.
  std::string receive(std::size_t count, double seconds = 1) const;
  // Ends what this end sends, as a peer that has said all it has to say, while it still reads.
  void end_sending() const;
  // Whether the other end has closed the connection, within two seconds.
  bool closed() const;
  void hang_up();

 private:
  int listener_;
  int connection_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace lanchuan
