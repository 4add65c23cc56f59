/*
 * Runs one non-blocking TCP socket that waits only in polls with a time limit, apart from the name
 * lookup, which may block. A caller starts a connection, waits until it is writable, and asks
 * `status` whether it stands before moving bytes. A `send` or `receive` that can move nothing now
 * returns a count of 0, the cue to wait again. The shared state is one handle, -1 while there is
 * no socket.
 */
#include "platform/net/debug_socket.hpp"

#include <cerrno>
#include <cmath>
#include <string>
#include <system_error>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanchuan {
namespace {

std::string error_text(int number) { return std::system_category().message(number); }

int milliseconds(double seconds) {
  // Written as a negation so that NaN, too, gives 0, a poll without waiting. Rounding up below
  // keeps a short wait from becoming none: 0.0004 seconds gives 1 millisecond.
  if (!(seconds > 0)) return 0;
  // poll takes an int; a day is more than any caller means.
  return static_cast<int>(std::ceil(std::fmin(seconds, 86400.0) * 1000));
}

}  // namespace

// Plain sockets: a wait with a time limit is one poll, which a connection through the I/O context
// would only wrap.
struct DebugSocket::Impl {
  int handle = -1;

  bool wait(short events, double seconds) const {
    if (handle < 0) return false;
    pollfd watched{.fd = handle, .events = events};
    int ready = 0;
    do {
      ready = ::poll(&watched, 1, milliseconds(seconds));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
  }

  void drop() {
    if (handle >= 0) ::close(handle);
    // With -1 stored, a second `drop` does nothing; closing the old number again could hit a
    // descriptor opened since.
    handle = -1;
  }
};

DebugSocket::DebugSocket() : impl_(std::make_unique<Impl>()) {}

DebugSocket::~DebugSocket() { close(); }

std::string DebugSocket::start_connect(std::string_view host, std::uint16_t port) {
  close();
  const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int failure =
          ::getaddrinfo(std::string(host).c_str(), service.c_str(), &hints, &found)) {
    return ::gai_strerror(failure);
  }
  std::string error = "no address for " + std::string(host);
  for (const addrinfo* address = found; address; address = address->ai_next) {
    const int handle =
        ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) {
      error = error_text(errno);
      continue;
    }
    // A non-blocking connect usually answers EINPROGRESS. The first address that gets this far is
    // kept, so a refusal that comes later shows in `status`.
    if (::connect(handle, address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS) {
      // Small frames are the whole traffic; each should leave when it is written.
      const int on = 1;
      ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      impl_->handle = handle;
      error.clear();
      break;
    }
    // Read before the close, which may change errno.
    error = error_text(errno);
    ::close(handle);
  }
  ::freeaddrinfo(found);
  return error;
}

std::string DebugSocket::status() const {
  if (impl_->handle < 0) return "not connected";
  int pending = 0;
  socklen_t length = sizeof pending;
  if (::getsockopt(impl_->handle, SOL_SOCKET, SO_ERROR, &pending, &length) != 0) {
    return error_text(errno);
  }
  if (pending != 0) return error_text(pending);
  // No error yet may still mean no answer yet: only a peer's address tells that it is joined.
  sockaddr_storage peer{};
  length = sizeof peer;
  if (::getpeername(impl_->handle, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
    return errno == ENOTCONN ? "connecting" : error_text(errno);
  }
  return {};
}

bool DebugSocket::wait_writable(double seconds) const { return impl_->wait(POLLOUT, seconds); }

bool DebugSocket::wait_readable(double seconds) const { return impl_->wait(POLLIN, seconds); }

DebugSocket::Transfer DebugSocket::send(std::string_view bytes) {
  if (impl_->handle < 0) return {.error = "not connected"};
  if (bytes.empty()) return {};
  ssize_t sent = 0;
  do {
    // Without MSG_NOSIGNAL, writing to a connection that the peer has ended would raise SIGPIPE,
    // which by default ends the process.
    sent = ::send(impl_->handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent >= 0) return {.count = static_cast<std::size_t>(sent)};
  if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
  return {.error = error_text(errno)};
}

DebugSocket::Transfer DebugSocket::receive(std::string& into, std::size_t room) {
  if (impl_->handle < 0) return {.error = "not connected"};
  const std::size_t before = into.size();
  // Makes room for recv to write in place; the unfilled part is cut off afterwards. With 10 bytes
  // held, room for 100 and 30 arriving, the length goes to 110 and back to 40.
  into.resize(before + room);
  ssize_t got = 0;
  do {
    got = ::recv(impl_->handle, into.data() + before, room, 0);
  } while (got < 0 && errno == EINTR);
  const int failure = errno;
  into.resize(before + (got > 0 ? static_cast<std::size_t>(got) : 0));
  if (got > 0) return {.count = static_cast<std::size_t>(got)};
  // recv also gives 0 when asked for 0 bytes, which says nothing about the peer.
  if (got == 0) return {.closed = room > 0};
  if (failure == EAGAIN || failure == EWOULDBLOCK) return {};
  return {.error = error_text(failure)};
}

void DebugSocket::close() { impl_->drop(); }

bool DebugSocket::is_open() const { return impl_->handle >= 0; }

}  // namespace lanchuan
