// Plays the actions of a frame list on one node.
#pragma once

#include "platform/node/node.hpp"
#include "platform/resource/frame_list.hpp"

namespace lanchuan {

bool is_frame_list(ResourceId id);

// Where a frame is drawn in the node's own frame: at its natural size, whatever the node's box.
// Nothing if its picture is missing.
std::optional<Edges> frame_box(const Node& node, const Frame& frame);

class FramePlayer {
 public:
  // Starts action 0 if there is one. Sprites get their list long before anything is played on
  // them, so the lack of it is no fault and reports no end.
  FramePlayer(Node& node, ResourceId list);
  // For a copy of the node: goes on from where the original stands.
  FramePlayer(Node& node, const FramePlayer& original);

  // Starts the action now. The one that it replaces reports no end. A missing action leaves the
  // frame that is showing, and ends at the next `advance`.
  void play(int action);

  // Moves on to the frame for the present game time. Answers the action's number once, when it has
  // ended; it then holds its last frame. A looping action never ends.
  std::optional<int> advance();

  // The action last started.
  int action() const { return progress_.number; }

  // Null and nothing while there is no frame to show.
  const Frame* frame() const { return progress_.frame; }
  std::optional<Size> frame_size() const;

 private:
  struct Progress {
    int number = 0;
    const FrameAction* action = nullptr;
    double start = 0;
    bool running = false;
    const Frame* frame = nullptr;
  };

  void start(int number);
  void frame_changed();

  Node& node_;
  ResourceId list_;
  Progress progress_;
};

}  // namespace lanchuan
