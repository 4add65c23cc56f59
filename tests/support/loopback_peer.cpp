/*
 * Plays the far end of a TCP connection with blocking calls that poll first wherever they would
 * wait for the client. One listening socket lives as long as the object, while connection_ is -1
 * until accept() succeeds and again after hang_up().
 */
#include "support/loopback_peer.hpp"

#include <stdexcept>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanchuan {

LoopbackPeer::LoopbackPeer(std::uint16_t port) : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // A test that listens again on a port it has just given up must not wait for the old one.
  const int reuse = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* const any = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The order matters: with port 0 the system picks a port at bind, and getsockname then writes it
  // over the 0 in the address.
  if (::bind(listener_, any, length) || ::listen(listener_, 4) ||
      ::getsockname(listener_, any, &length)) {
    ::close(listener_);
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  hang_up();
  ::close(listener_);
}

// The temporary peer gives the port up again once its number has been read.
std::uint16_t LoopbackPeer::unused_port() { return LoopbackPeer().port(); }

bool LoopbackPeer::knocked(double seconds) const {
  pollfd waiting{.fd = listener_, .events = POLLIN};
  // Only looks: the caller stays queued for accept(). Half a second becomes 500 ms.
  return ::poll(&waiting, 1, static_cast<int>(seconds * 1000)) == 1;
}

bool LoopbackPeer::accept() {
  // Comes before hang_up(), so the earlier connection survives when nobody knocks.
  if (!knocked(2)) return false;
  hang_up();
  connection_ = ::accept(listener_, nullptr, nullptr);
  return connection_ >= 0;
}

bool LoopbackPeer::send(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
  // the test process.
  return ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

std::string LoopbackPeer::receive(std::size_t count, double seconds) const {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  pollfd waiting{.fd = connection_, .events = POLLIN};
  // The time limit starts anew for each piece. Without a connection poll skips the -1 and times
  // out, so the result is empty.
  while (got < count && ::poll(&waiting, 1, static_cast<int>(seconds * 1000)) == 1) {
    const ssize_t read = ::recv(connection_, bytes.data() + got, count - got, 0);
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  return bytes.substr(0, got);
}

bool LoopbackPeer::closed() const {
  pollfd waiting{.fd = connection_, .events = POLLIN};
  char byte = 0;
  // Reading 0 bytes means the end of the stream. A byte still unread is consumed here and gives
  // false.
  return ::poll(&waiting, 1, 2000) == 1 && ::recv(connection_, &byte, 1, 0) == 0;
}

void LoopbackPeer::end_sending() const {
  if (connection_ >= 0) ::shutdown(connection_, SHUT_WR);
}

void LoopbackPeer::hang_up() {
  if (connection_ >= 0) ::close(connection_);
  // Makes a second call harmless: the old number may by then belong to another descriptor.
  connection_ = -1;
}

}  // namespace lanchuan
