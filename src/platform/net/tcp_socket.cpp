/*
 * Moves one connection along in small steps that the caller repeats. `connect` starts an
 * asynchronous connect and polls the context until the handler has stored an outcome; after a
 * success, `send` and `receive` use the non-blocking socket directly. Bytes that the socket does
 * not take yet stay in `unsent`, which both calls flush from the front, so order is kept. `drop`
 * puts the state back to unconnected, from where `connect` can begin again.
 */
#include "platform/net/tcp_socket.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/format.h>

namespace lanchuan {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr std::string_view not_connected = "Socket is not connected";

// Each of these means that the peer has gone, however it left.
bool is_gone(const error_code& error) {
  return error == asio::error::eof || error == asio::error::connection_reset ||
         error == asio::error::connection_aborted || error == asio::error::broken_pipe;
}

}  // namespace

// Connecting runs through the context, polled without waiting: the socket's own connect would wait
// for the peer's answer. Reads and writes go straight to the non-blocking socket.
struct TcpSocket::Impl {
  // Declared before the socket, which is built on it and has to be destroyed first.
  asio::io_context context;
  asio::ip::tcp::socket socket{context};
  bool connecting = false;
  // Empty until the try under way has an answer; a stored code that tests false means that it
  // succeeded.
  std::optional<error_code> connect_outcome;
  bool connected = false;
  std::string unsent;

  void start_connect(const asio::ip::tcp::endpoint& peer) {
    error_code ignored;
    socket.close(ignored);
    connect_outcome.reset();
    connecting = true;
    socket.async_connect(peer, [this](const error_code& outcome) { connect_outcome = outcome; });
    poll();
  }

  void poll() {
    // A context that has run out of work counts as stopped, and `poll` would then run no handler
    // until it is restarted.
    context.restart();
    context.poll();
  }

  // Sends what is waiting, as far as the socket takes it now; answers how much went.
  std::size_t flush(error_code& error) {
    std::size_t written = 0;
    while (!unsent.empty()) {
      const std::size_t count = socket.write_some(asio::buffer(unsent), error);
      unsent.erase(0, count);
      written += count;
      // A full buffer is no failure. The error is cleared so that callers can take any error left
      // set as a real one.
      if (error == asio::error::would_block || error == asio::error::try_again) {
        error.clear();
        break;
      }
      if (error) break;
    }
    return written;
  }

  void drop() {
    error_code ignored;
    socket.close(ignored);
    connecting = false;
    connect_outcome.reset();
    connected = false;
    unsent.clear();
  }
};

TcpSocket::TcpSocket() : impl_(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() = default;

TcpSocket::Attempt TcpSocket::connect(std::string_view address, std::uint16_t port) {
  Impl& it = *impl_;
  if (it.connected) return {.status = "already connected"};

  // While a try is unanswered, the address and port passed in are not looked at; they matter only
  // when a new try starts.
  if (it.connecting) {
    it.poll();
    if (!it.connect_outcome) return {.status = "connecting"};
  }
  // A try that failed since the last attempt is followed by a new one at once.
  if (!it.connect_outcome || *it.connect_outcome) {
    error_code error;
    const asio::ip::address ip = asio::ip::make_address(std::string(address), error);
    if (error) return {.status = error.message()};
    it.start_connect({ip, port});
    if (!it.connect_outcome) return {.status = "connecting"};
  }

  it.connecting = false;
  const error_code outcome = *it.connect_outcome;
  if (outcome) {
    it.drop();
    return {.status = outcome.message()};
  }
  error_code error;
  // Without this, the direct reads and writes could hold up the caller.
  it.socket.non_blocking(true, error);
  if (error) {
    it.drop();
    return {.status = error.message()};
  }
  it.connected = true;
  return {.connected = true};
}

TcpSocket::Received TcpSocket::receive(std::size_t at_most) {
  Impl& it = *impl_;
  if (!it.connected) return {.status = std::string(not_connected)};

  error_code error;
  // Lets a client that only reads still get its queued bytes out.
  it.flush(error);
  Received received;
  std::array<char, 4096> chunk;
  // Ends at the limit or at the first error, would_block being the usual one. With `at_most` 5000,
  // a full first read of 4096 leaves at most 904 for the next.
  while (!error && received.bytes.size() < at_most) {
    const std::size_t count = it.socket.read_some(
        asio::buffer(chunk.data(), std::min(chunk.size(), at_most - received.bytes.size())), error);
    received.bytes.append(chunk.data(), count);
  }
  if (!error || error == asio::error::would_block || error == asio::error::try_again)
    return received;
  if (is_gone(error)) {
    it.drop();
    received.status = "closed";
  } else if (error == asio::error::not_connected || error == asio::error::bad_descriptor) {
    it.drop();
    received.status = not_connected;
  } else {
    received.status = error.message();
  }
  return received;
}

TcpSocket::Sent TcpSocket::send(std::string_view bytes, std::size_t most_waiting) {
  Impl& it = *impl_;
  if (!it.connected) return {.error = std::string(not_connected)};

  const std::size_t waiting = it.unsent.size();
  it.unsent.append(bytes);
  error_code error;
  const std::size_t written = it.flush(error);
  // Older bytes go out first, so only the excess belongs to this call: with 100 waiting and 50
  // added, 120 written counts as 20, and 80 written as 0.
  const std::size_t count = written > waiting ? written - waiting : 0;
  if (!error && it.unsent.size() > most_waiting) {
    // Taken before `drop`, which empties `unsent`.
    const std::size_t waiting_now = it.unsent.size();
    it.drop();
    return {.count = count,
            .error = fmt::format("the peer has not taken {} bytes; the connection is dropped",
                                 waiting_now)};
  }
  if (!error) return {.count = count};
  if (is_gone(error)) {
    it.drop();
    return {.count = count, .error = "closed"};
  }
  return {.count = count, .error = error.message()};
}

void TcpSocket::close() { impl_->drop(); }

bool TcpSocket::is_connected() const { return impl_->connected; }

}  // namespace lanchuan
