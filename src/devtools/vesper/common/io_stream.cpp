#include "devtools/vesper/common/io_stream.hpp"

#include <algorithm>
#include <chrono>

#include "platform/net/debug_socket.hpp"

namespace lanchuan::vesper {
namespace {

constexpr double open_wait = 1.0;
constexpr double full_buffer_wait = 0.1;
constexpr std::size_t chunk_size = 64 * 1024;
constexpr std::string_view not_connected = "not connected";

}  // namespace

IOStream::IOStream(StreamAddress address) : address_(std::move(address)) {}

IOStream::IOStream(IOStream&&) noexcept = default;

IOStream& IOStream::operator=(IOStream&&) noexcept = default;

IOStream::~IOStream() = default;

Outcome IOStream::open() {
  close();
  auto socket = std::make_unique<DebugSocket>();
  if (std::string error = socket->start_connect(address_.host, address_.port); !error.empty()) {
    return {.ok = false, .error = std::move(error)};
  }
  if (!socket->wait_writable(open_wait)) return {.ok = false, .error = "timeout"};
  if (std::string error = socket->status(); !error.empty()) {
    return {.ok = false, .error = std::move(error)};
  }
  socket_ = std::move(socket);
  return {};
}

void IOStream::close() { socket_.reset(); }

Outcome IOStream::write(std::string_view data) {
  if (!socket_) return {.ok = false, .error = std::string(not_connected)};
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(address_.write_timeout, 0.0)));
  // Waits for room, within what is left of the write's time.
  const auto wait_for_room = [&] {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    socket_->wait_writable(std::min(full_buffer_wait, left));
    return true;
  };
  std::size_t sent = 0;
  while (sent < data.size()) {
    if (!socket_->wait_writable(0)) {
      if (!wait_for_room()) return {.ok = false, .error = "timeout"};
      continue;
    }
    const DebugSocket::Transfer transfer = socket_->send(data.substr(sent));
    if (!transfer.error.empty()) return {.ok = false, .error = transfer.error};
    sent += transfer.count;
    if (transfer.count == 0 && !wait_for_room()) return {.ok = false, .error = "timeout"};
  }
  return {};
}

Reading IOStream::read(double timeout) {
  if (!socket_) return {.ok = false, .error = std::string(not_connected)};
  Reading reading;
  // Only the first wait is the caller's; after it, what has already come is taken without waiting.
  for (double wait = timeout; reading.bytes.size() < read_limit && socket_->wait_readable(wait);
       wait = 0) {
    const std::size_t room = std::min(chunk_size, read_limit - reading.bytes.size());
    const DebugSocket::Transfer transfer = socket_->receive(reading.bytes, room);
    if (transfer.closed || !transfer.error.empty()) {
      // What came before the end is the frontend's last word: it is delivered, and the next read
      // meets the end again.
      if (!reading.bytes.empty()) return reading;
      return {.ok = false, .error = transfer.closed ? "remote closed" : transfer.error};
    }
    // Readable with nothing to give: an error the next call will report.
    if (transfer.count == 0) break;
  }
  return reading;
}

}  // namespace lanchuan::vesper
