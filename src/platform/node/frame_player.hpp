// Plays the actions of a frame list on one node.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

bool is_frame_list(ResourceId id);

class FramePlayer {
 public:
  FramePlayer(Node& node, ResourceId list);
  // For a copy of the node: goes on from where the original stands.
  FramePlayer(Node& node, const FramePlayer& original);

  // Starts the action now. The one that it replaces reports no end.
  void play(int action);

  // Moves on to the frame for the present game time. Answers the action's number once, when it has
  // ended; it then holds its last frame. A looping action never ends.
  std::optional<int> advance();

  // Nothing while there is no frame to show.
  std::optional<Size> frame_size() const;
};

}  // namespace lanchuan
