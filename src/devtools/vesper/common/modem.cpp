#include "devtools/vesper/common/modem.hpp"

#include "devtools/vesper/common/wire.hpp"

namespace lanchuan::vesper {

Outcome Modem::connect() {
  connected_ = false;
  chunk_.clear();
  stream_.close();
  Outcome opened = stream_.open();
  if (!opened) return opened;
  connected_ = true;
  emit("connect");
  return opened;
}

void Modem::disconnect() {
  const bool was_connected = connected_;
  connected_ = false;
  chunk_.clear();
  stream_.close();
  if (was_connected) emit("disconnect");
}

Outcome Modem::feed(std::string_view data) {
  if (data.empty()) return {};
  chunk_ += data;
  // One frame at a time off the front of the chunk: a listener may read again, and so feed more,
  // and the frames must still come out in the order they arrived.
  for (;;) {
    const Frame frame = parse(chunk_);
    if (frame.malformed) return refuse("a frame of negative length");
    if (!frame.payload) return {};
    const std::optional<Value> command = decode_command(*frame.payload);
    if (!command) return refuse("a payload that is no operation");
    emit("command", {*command});
  }
}

Outcome Modem::refuse(std::string reason) {
  disconnect();
  return {.ok = false, .error = std::move(reason)};
}

Outcome Modem::write(std::string_view data) {
  Outcome written = stream_.write(data);
  if (!written) disconnect();
  return written;
}

Outcome Modem::read(double timeout) {
  Reading reading = stream_.read(timeout);
  if (!reading) {
    disconnect();
    return {.ok = false, .error = std::move(reading.error)};
  }
  return feed(reading.bytes);
}

Outcome Modem::send(std::string_view operation, const Value& argument) {
  Outcome written = write(dump(encode_command(operation, argument)));
  if (!written) return written;
  return read(0);
}

}  // namespace lanchuan::vesper
