/*
 * Plays frame actions by game time: `start` records when an action began, and each `advance`
 * derives the due frame from the time elapsed since, so rare calls cause no drift. The
 * constructors set the progress silently, while `play` and `advance` tell the node and the engine
 * when the frame shown changes.
 */
#include "platform/node/frame_player.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {
namespace {

std::optional<Size> natural_size(Images& images, const Frame& frame) {
  return frame.source ? logical_size(*frame.source) : images.size_of(frame.picture);
}

}  // namespace

bool is_frame_list(ResourceId id) { return kind_of(id) == 3; }

std::optional<Edges> frame_box(const Node& node, const Frame& frame) {
  Images& images = node.engine().images();
  if (!images.extent_of(frame.picture)) return std::nullopt;
  const Size size = *natural_size(images, frame);
  // Centres the frame, then shifts it: a frame 40 wide in a node 100 wide, with offset 5, spans 35
  // to 75.
  const double left = (node.width() - size.width) / 2 + frame.offset.x;
  const double bottom = (node.height() - size.height) / 2 + frame.offset.y;
  return Edges{left, left + size.width, bottom, bottom + size.height};
}

FramePlayer::FramePlayer(Node& node, ResourceId list) : node_(node), list_(list) {
  const FrameList* actions = node.engine().frame_lists().find(list);
  if (actions && actions->contains(0)) start(0);
}

FramePlayer::FramePlayer(Node& node, const FramePlayer& original)
    : node_(node), list_(original.list_), progress_(original.progress_) {}

void FramePlayer::play(int action) {
  const Frame* const shown = progress_.frame;
  start(action);
  if (progress_.frame != shown) frame_changed();
}

void FramePlayer::start(int number) {
  const FrameAction* action = node_.engine().frame_lists().action(list_, number);
  // The right side is built before the assignment, so a missing action can still carry over the
  // old frame.
  progress_ = {.number = number,
               .action = action,
               .start = node_.engine().time(),
               .running = true,
               .frame = action ? &action->frames.front() : progress_.frame};
}

std::optional<int> FramePlayer::advance() {
  if (!progress_.running) return std::nullopt;
  if (const FrameAction* action = progress_.action) {
    // The frame and the end come from the same whole number, so they cannot disagree.
    const std::size_t passed = action->frames_passed(node_.engine().time() - progress_.start);
    const Frame* const due = &action->frame_at(passed, action->loop);
    if (std::exchange(progress_.frame, due) != due) frame_changed();
    // With three frames and no loop, `passed` at 2 keeps running and at 3 ends. A missing action
    // skips this block and ends at once.
    if (action->loop || passed < action->frames.size()) return std::nullopt;
  }
  progress_.running = false;
  return progress_.number;
}

std::optional<Size> FramePlayer::frame_size() const {
  return frame() ? natural_size(node_.engine().images(), *frame()) : std::nullopt;
}

void FramePlayer::frame_changed() {
  node_.follow_content();
  node_.engine().looks_changed(node_);
}

}  // namespace lanchuan
