/*
 * Works in two layers that do not know each other: `peek`, `parse` and `dump` deal in lengths and
 * bytes, `encode_command` and `decode_command` in what a payload says. Sending encodes and then
 * dumps; receiving cuts a frame and then decodes it. Nothing is remembered between calls, so the
 * caller keeps the bytes of an unfinished frame.
 */
#include "devtools/vesper/common/wire.hpp"

#include <cstdint>

#include "platform/value/msgpack.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

constexpr std::size_t header_size = 4;

// Needs at least four bytes. It goes from the last to the first, so 05 01 00 00 reads as 261; the
// cast to unsigned keeps a byte of 0x80 or more from spreading its sign.
std::int32_t read_length(std::string_view bytes) {
  std::uint32_t length = 0;
  for (std::size_t index = header_size; index-- > 0;) {
    length = length << 8 | static_cast<unsigned char>(bytes[index]);
  }
  return static_cast<std::int32_t>(length);
}

}  // namespace

Frame peek(std::string_view bytes) {
  if (bytes.size() < header_size) return {};
  const std::int32_t length = read_length(bytes);
  if (length < 0 || static_cast<std::size_t>(length) > max_payload) return {.malformed = true};
  const std::size_t end = header_size + static_cast<std::size_t>(length);
  // The first test matters only for a length of 0, where `end` is 4 and the second would pass.
  if (bytes.size() <= header_size || bytes.size() < end) return {};
  return {.payload = std::string(bytes.substr(header_size, static_cast<std::size_t>(length))),
          .size = end};
}

// An incomplete or malformed frame leaves the buffer as it was; `malformed` tells the two apart.
Frame parse(std::string& buffer) {
  Frame frame = peek(buffer);
  if (frame.payload) buffer.erase(0, frame.size);
  return frame;
}

std::string dump(std::string_view payload) {
  const auto length = static_cast<std::uint32_t>(payload.size());
  std::string frame;
  frame.reserve(header_size + payload.size());
  for (std::size_t index = 0; index < header_size; ++index) {
    frame.push_back(static_cast<char>(length >> (8 * index) & 0xff));
  }
  frame += payload;
  return frame;
}

std::string encode_command(std::string_view operation, const Value& argument) {
  // A list holds no nothing, so an absent argument leaves the name alone in it.
  return to_msgpack(make_list({operation, argument}));
}

// Lists count from 1, so this checks the operation's name; the argument's kind is left to the
// caller.
std::optional<Value> decode_command(std::string_view payload) {
  std::optional<Value> list = from_msgpack(payload);
  if (!list || !list->is_table() || !list->as_table()->raw_get(1).is_text()) return std::nullopt;
  return list;
}

}  // namespace lanchuan::vesper
