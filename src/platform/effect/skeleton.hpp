// A skeleton node plays named animations: the named actions of a frame list, which is its
// animation data. It reports their events and their ends to a callback.
#pragma once

#include "platform/node/node_effect.hpp"
#include "platform/resource/frame_list.hpp"

namespace lanchuan {

enum class AnimationReport { end = 2, event = 5 };

class Skeleton final : public EffectClass<Skeleton> {
 public:
  using EffectClass::EffectClass;
  // `event` is empty for an end.
  using Callback = std::function<void(Node& node, AnimationReport kind,
                                      const std::string& animation, const std::string& event)>;

  // Loops the default animation, if the data has it.
  void set_data(ResourceId frame_list);
  std::optional<ResourceId> data() const { return data_; }

  void set_callback(Callback callback) { callback_ = std::move(callback); }

  // Starts `time` milliseconds into the animation, and answers whether there is one of that name.
  // An animation that loops or is replaced reports no end.
  bool play(std::string_view animation, bool loop, double time = 0);

  void advance() override;
  Triangles triangles() const override;

 private:
  void start(const FrameAction& animation, bool loop, double time);
  void report(AnimationReport kind, const std::string& animation, const std::string& event);

  std::optional<ResourceId> data_;
  Callback callback_;
  const FrameAction* animation_ = nullptr;
  const Frame* frame_ = nullptr;
  bool loop_ = false;
  bool running_ = false;
  double start_ = 0;
  std::size_t next_frame_ = 0;  // counted over all rounds
};

}  // namespace lanchuan
