// The scene screen's component: its parts by name, the end of its animation, and the Tab key.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

inline constexpr double status_gauge_width = 90;

class c_scene : public ComponentClass<c_scene> {
 public:
  static constexpr std::string_view name = "c_scene";

  void init() override;
  void onFrameEnd(Node& tar, int id) override;
  void keyDown(Node& tar, std::string_view info) override;

  // People, hidden spots and fight models are children of the background.
  NodeRef 背景图片, 主地图地点, 主界面, 跳转, 指令, 序列帧动画, 组件模板, 颜色遮罩;
  // The templates.
  NodeRef 静态头像框, 交互头像框, 交互隐藏按钮, 按钮_指令, 按钮_跳转, 战斗模型;
};

// Opens the screen if need be.
c_scene& scene_screen();

}  // namespace lanchuan
