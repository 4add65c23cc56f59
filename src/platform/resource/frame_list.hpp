// A frame list: the numbered actions of a sprite, and the text form in which they are stored.
//
//   # A line that starts with a hash is a comment.
//   action 0 rate 8 loop
//     frame 56040001
//   action 1001 rate 12.5 name thrust
//     frame 56040002 source 0 0 128 160 offset -4 12.5
//     frame 56040002 source 128 0 140 160 event hit
//
// An action has a number, a `rate` in frames a second and at least one frame; it may `loop`, and
// bear a one-word `name` by which a skeleton plays it. A frame names its picture by identifier, in
// hexadecimal. `source` cuts it from a sheet: left, top, width and height in the picture's own
// pixels. `offset` leads from the node's centre to the frame's, in logical pixels with y upwards.
// `event` is a word that a skeleton reports on reaching the frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/node/geometry.hpp"
#include "platform/resource/bitmap.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

struct Frame {
  ResourceId picture{};
  std::optional<PixelRect> source;  // unset for the whole picture
  Point offset;
  std::string event;
  friend bool operator==(const Frame&, const Frame&) = default;
};

struct FrameAction {
  double rate = 10;
  bool loop = false;
  std::string name;
  std::vector<Frame> frames;

  // Of one round, in milliseconds.
  double duration() const;
  // How many frames have had their whole time after that many milliseconds, over all rounds.
  std::size_t frames_passed(double milliseconds) const;
  // Past the last frame it starts over, or else holds that one.
  const Frame& frame_at(std::size_t index, bool looping) const;
  friend bool operator==(const FrameAction&, const FrameAction&) = default;
};

using FrameList = std::map<int, FrameAction>;

// Null if no action bears that name.
const FrameAction* find_named(const FrameList& list, std::string_view name);

// A malformed text is a ScriptError that says where.
FrameList parse_frame_list(std::string_view text);
std::string write_frame_list(const FrameList& list);

}  // namespace lanchuan
