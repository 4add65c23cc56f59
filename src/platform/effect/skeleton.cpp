/*
 * Plays one action of a frame list on a node and draws its present frame as a textured box.
 * `set_data` and `play` both go through `start`, which fixes a start time on the engine's clock.
 * `advance` works out from the time since then which frames are due, and `triangles` only reads
 * the frame left there.
 */
#include "platform/effect/skeleton.hpp"

#include "platform/engine.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {

// Data without the default animation draws nothing, as frame and running state are cleared before
// the look-up.
void Skeleton::set_data(ResourceId frame_list) {
  data_ = frame_list;
  frame_ = nullptr;
  running_ = false;
  FrameLists& lists = node().engine().frame_lists();
  const FrameList* actions = lists.find(frame_list);
  const FrameAction* first = actions ? find_named(*actions, lists.default_animation()) : nullptr;
  if (first) start(*first, true, 0);
  node().engine().looks_changed(node());
}

bool Skeleton::play(std::string_view animation, bool loop, double time) {
  if (!data_) return false;
  const FrameAction* found = node().engine().frame_lists().action(*data_, animation);
  if (found) start(*found, loop, time);
  return found != nullptr;
}

void Skeleton::start(const FrameAction& animation, bool loop, double time) {
  animation_ = &animation;
  loop_ = loop;
  running_ = true;
  // At engine time 5000 with `time` 200 the start lies at 4800.
  start_ = node().engine().time() - time;
  // This stays on the frame shown, so the next `advance` visits it too and reports its event.
  next_frame_ = animation.frames_passed(time);
  frame_ = &animation.frame_at(next_frame_, loop);
  node().engine().looks_changed(node());
}

// Frame by frame, so that a slow moment skips no event. What there is to report is gathered first,
// since the callback may start another animation.
void Skeleton::advance() {
  if (!running_) return;
  const FrameAction& animation = *animation_;
  const std::size_t due = animation.frames_passed(node().engine().time() - start_);
  const std::size_t count = animation.frames.size();
  std::vector<std::string> events;
  for (; next_frame_ <= due && (loop_ || next_frame_ < count); ++next_frame_) {
    frame_ = &animation.frame_at(next_frame_, loop_);
    if (!frame_->event.empty()) events.push_back(frame_->event);
    node().engine().looks_changed(node());
  }
  const bool ended = !loop_ && due >= count;
  // Set before the reports: a callback that calls `play` sets it again, and clearing it later
  // would stop the new animation.
  running_ = !ended;
  for (const std::string& event : events) report(AnimationReport::event, animation.name, event);
  if (ended) report(AnimationReport::end, animation.name, "");
}

void Skeleton::report(AnimationReport kind, const std::string& animation,
                      const std::string& event) {
  // A copy, since the callback may replace itself.
  const Callback callback = callback_;
  if (callback) node().engine().guard([&] { callback(node(), kind, animation, event); });
}

Triangles Skeleton::triangles() const {
  const std::optional<Edges> box = frame_ ? frame_box(node(), *frame_) : std::nullopt;
  if (!box) return {};
  const PixelRect sheet = *node().engine().images().extent_of(frame_->picture);
  const PixelRect part = frame_->source.value_or(sheet);
  const double left = part.x, top = part.y;
  Triangles drawn{frame_->picture};
  // Fractions of the sheet: a part 32 wide at x 64 on a sheet of 256 spans 0.25 to 0.375.
  drawn.add_box(*box, {left / sheet.width, (left + part.width) / sheet.width,
                       (top + part.height) / sheet.height, top / sheet.height});
  return drawn;
}

}  // namespace lanchuan
