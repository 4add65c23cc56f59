#include "devtools/vesper/common/modem.hpp"

#include "devtools/vesper/common/wire.hpp"

namespace lanchuan::vesper {

void Modem::drop_chunk() {
  chunk_.clear();
  consumed_ = 0;
  ++generation_;
}

Outcome Modem::connect() {
  connected_ = false;
  drop_chunk();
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
  drop_chunk();
  stream_.close();
  if (was_connected) emit("disconnect");
}

Outcome Modem::feed(std::string_view data) {
  chunk_ += data;
  // A listener that reads again only adds to the chunk: this loop comes to those frames in their
  // turn, after the ones before them.
  if (feeding_) return {};
  feeding_ = true;
  struct Done {
    Modem& modem;
    ~Done() {
      modem.chunk_.erase(0, modem.consumed_);
      modem.consumed_ = 0;
      modem.feeding_ = false;
    }
  } done{*this};
  for (;;) {
    const Frame frame = peek(std::string_view(chunk_).substr(consumed_));
    if (frame.malformed) return refuse("a frame of a length that no frame has");
    if (!frame.payload) return {};
    consumed_ += frame.size;
    const std::optional<Value> command = decode_command(*frame.payload);
    if (!command) return refuse("a payload that is no operation");
    const unsigned generation = generation_;
    emit("command", {*command});
    // A listener dropped the connection: what is left came on it, and goes with it.
    if (generation != generation_) return {};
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
  if (!written || feeding_) return written;
  return read(0);
}

}  // namespace lanchuan::vesper
