// The debugger's channel to its frontend: frames and encodes operations over the socket stream,
// and hands each operation that arrives to its "command" listener as soon as it is read, even in
// the middle of a send, since every send ends with a read.
//
// Commands are applied one after another, never one inside another: bytes that a listener's own
// reads bring in are cut into commands by the feed under way, once the listener has returned. So
// however the frontend's messages follow each other, the listeners nest no deeper than one.
//
// Any failure to write or read closes the stream, and so does a frame that cannot be cut (one that
// claims more than a frame may hold is refused before it is buffered) or a payload that is no
// operation, since what follows it in the stream cannot be trusted either. The channel then emits
// "disconnect", if it had emitted "connect".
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
  // whole frame in turn, those kept from earlier bytes first, and keeps the rest for the next
  // bytes. Bytes that cannot be read disconnect the channel, and fail with the reason.
  Outcome feed(std::string_view data);

  Outcome write(std::string_view data);
  Outcome read(double timeout = 0);

  // Writes the operation, then takes in whatever has arrived, without waiting; from inside a
  // "command" listener that is left to the feed under way. It fails if either does.
  Outcome send(std::string_view operation, const Value& argument = {});
  Outcome recv(double timeout = 0) { return read(timeout); }

  bool connected() const { return connected_; }
  // Bytes received that have not been cut into commands yet.
  const std::string& chunk() const { return chunk_; }
  IOStream& stream() { return stream_; }

 private:
  Outcome refuse(std::string reason);
  // Forgets what was received, as a new or ended connection does.
  void drop_chunk();

  IOStream stream_;
  bool connected_ = false;
  std::string chunk_;
  // The front of `chunk_` that a feed under way has already cut; it is erased once, at the end,
  // so that many frames in one buffer are cut in one pass.
  std::size_t consumed_ = 0;
  bool feeding_ = false;
  // Counts the connections opened and closed, for a feed to tell that a listener has changed it.
  unsigned generation_ = 0;
};

}  // namespace lanchuan::vesper
