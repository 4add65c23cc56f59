// What travels between the debugger and its frontend, both ways. The stream is cut into frames,
// each a 4-byte little-endian length and that many bytes of payload. A payload is a MessagePack
// list of an operation's name and its argument; an operation without an argument is a list of
// its name alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan::vesper {

// The operations. Only the frontend's "handshaked" and "message" mean anything to the debugger.
namespace operation {
inline constexpr std::string_view handshake = "handshake";
inline constexpr std::string_view handshaked = "handshaked";
inline constexpr std::string_view heartbeat = "heartbeat";
inline constexpr std::string_view message = "message";
}  // namespace operation

// The most that a frame from the frontend may carry. Its messages are breakpoints, settings and
// queries of a few kilobytes; a length beyond this would only have the debugger hold whatever a
// broken or hostile peer claims, so such a frame is refused as soon as its length is read.
inline constexpr std::size_t max_payload = 16 << 20;

struct Frame {
  // The payload of the first frame.
  std::optional<std::string> payload;
  // How many bytes the whole frame takes, its length field included.
  std::size_t size = 0;
  // The length reads as negative or as more than `max_payload`: nothing that follows can be
  // framed.
  bool malformed = false;
};

// The first whole frame at the front of `bytes`, or no payload while the frame is incomplete. The
// length is read as signed, so a payload of 2 GiB or more cannot be told. Four bytes alone hold
// no frame: an empty payload is taken once a further byte has come.
Frame peek(std::string_view bytes);
// The same, cut off the front of `buffer` when it is whole.
Frame parse(std::string& buffer);
std::string dump(std::string_view payload);

// The payload of one operation. An argument that MessagePack cannot say is a ScriptError.
std::string encode_command(std::string_view operation, const Value& argument = {});
// The list of the operation and its argument, or nothing unless the payload is a MessagePack list
// whose first element is a text.
std::optional<Value> decode_command(std::string_view payload);

}  // namespace lanchuan::vesper
