// The frame lists in the resource folder, each parsed on first use and kept as long as the engine.
// A list or an action that is missing or broken is logged once.
#pragma once

#include "platform/resource/frame_list.hpp"

namespace lanchuan {

class Engine;

class FrameLists {
 public:
  explicit FrameLists(Engine& engine) : engine_(engine) {}

  // Each gives null for what is not there.
  const FrameList* find(ResourceId list);
  const FrameAction* action(ResourceId list, int number);
  const FrameAction* action(ResourceId list, std::string_view name);

  // Of one round of the action, in milliseconds.
  std::optional<double> duration(ResourceId list, int number);

  // The name of the action that a skeleton plays until it is told another.
  const std::string& default_animation() const { return default_animation_; }
  void set_default_animation(std::string name) { default_animation_ = std::move(name); }

 private:
  std::optional<FrameList> read(ResourceId list);

  Engine& engine_;
  std::map<ResourceId, std::optional<FrameList>> lists_;
  std::string default_animation_;
};

}  // namespace lanchuan
