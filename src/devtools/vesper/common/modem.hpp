// The debugger's channel to its frontend: frames and encodes operations over the socket stream,
// and hands each operation that arrives to its "command" listener as soon as it is read, even in
// the middle of a send, since every send ends with a read.
//
// Any failure to write or read closes the stream, and so does a frame that cannot be cut or a
// payload that is no operation, since what follows it in the stream cannot be trusted either. The
// channel then emits "disconnect", if it had emitted "connect".
#pragma once

#include <string>
#include <string_view>

#include "devtools/vesper/common/emitter.hpp"
#include "devtools/vesper/common/io_stream.hpp"

namespace lanchuan::vesper {

class Modem : public Emitter {
 public:
  explicit Modem(IOStream stream) : stream_(std::move(stream)) {}

  // Opens the stream afresh; emits "connect" when it opens, and nothing when it does not.
  Outcome connect();
  // Closes the stream; emits "disconnect" only if the channel was connected.
  void disconnect();

  // Takes in received bytes: emits "command", with the list of operation and argument, for each
  // whole frame in turn, and keeps the rest for the next bytes. Bytes that cannot be read
  // disconnect the channel, and fail with the reason.
  Outcome feed(std::string_view data);

  Outcome write(std::string_view data);
  Outcome read(double timeout = 0);

  // Writes the operation, then takes in whatever has arrived, without waiting. It fails if either
  // does.
  Outcome send(std::string_view operation, const Value& argument = {});
  Outcome recv(double timeout = 0) { return read(timeout); }

  bool connected() const { return connected_; }
  // Bytes received that make no whole frame yet.
  const std::string& chunk() const { return chunk_; }
  IOStream& stream() { return stream_; }

 private:
  Outcome refuse(std::string reason);

  IOStream stream_;
  bool connected_ = false;
  std::string chunk_;
};

}  // namespace lanchuan::vesper
