// Shows a row of the table `o_animation` in its node's child `序列帧动画`.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_animation : public ComponentClass<c_animation> {
 public:
  static constexpr std::string_view name = "c_animation";

  // Plays the frame list numbered like the row, at the size of the row's first picture.
  void setData(const Value& row);

  NodeRef 序列帧动画() const { return node().child("序列帧动画"); }
};

}  // namespace lanchuan
