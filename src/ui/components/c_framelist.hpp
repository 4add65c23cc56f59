// Plays a numbered action of its node's frame list, once or over and over.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_framelist : public ComponentClass<c_framelist> {
 public:
  static constexpr std::string_view name = "c_framelist";

  struct Props {
    std::optional<int> 动作编号;
    std::optional<bool> 循环播放;
  };
  void write(const Props& props, Unset unset);

  std::optional<int> 动作编号() const { return action_; }
  // Starts the action, also if it is the one that is playing.
  void set_动作编号(std::optional<int> action);

  void onFrameEnd(Node& tar, int id) override;

  bool 循环播放 = false;

 private:
  std::optional<int> action_;
};

}  // namespace lanchuan
