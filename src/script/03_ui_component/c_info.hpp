// The frame-rate overlay's component. The key C shows and hides it, and the pointer drags it.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_info : public ComponentClass<c_info> {
 public:
  static constexpr std::string_view name = "c_info";

  void init() override;
  void update() override;
  void keyDown(Node& tar, std::string_view info) override;
  void mouseDown(Node& tar) override;
  void mouseUp(Node& tar) override;
  void mouseMove(Node& tar) override;

  NodeRef 信息, fps;
  // The game time of the last frame in which it was visible.
  std::optional<double> t0;
  // Where the root lay when the drag in progress began.
  std::optional<Point> dragged_from;
};

}  // namespace lanchuan
