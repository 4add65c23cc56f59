#include "ui/components/c_framelist.hpp"

namespace lanchuan {

void c_framelist::write(const Props& props, Unset unset) {
  const bool all = unset == Unset::write;
  if (all || props.动作编号) set_动作编号(props.动作编号);
  if (all || props.循环播放) 循环播放 = props.循环播放.value_or(false);
}

void c_framelist::set_动作编号(std::optional<int> action) {
  action_ = action;
  if (action) node().play_frames(*action);
}

void c_framelist::onFrameEnd(Node&, int) {
  // Without a number, the action that ended is the one that a frame list plays by itself.
  if (循环播放) node().play_frames(action_.value_or(0));
}

}  // namespace lanchuan
