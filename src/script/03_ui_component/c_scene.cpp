/*
 * Looks up the scene's parts and templates, raises an event when the frame animation ends, and
 * lets Tab call 场景系统_休息 outside a visible battle.
 */
#include "script/03_ui_component/c_scene.hpp"

#include "framework/events/raising.hpp"
#include "script/04_program/p_scene.hpp"
#include "ui/screens.hpp"

namespace lanchuan {

void c_scene::init() {
  背景图片 = node().child("背景图片");
  主地图地点 = node().child("主地图地点");
  主界面 = node().child("主界面");
  跳转 = node().child("跳转");
  指令 = node().child("指令");
  序列帧动画 = node().child("序列帧动画");
  组件模板 = node().child("组件模板");
  颜色遮罩 = node().child("颜色遮罩");

  // The templates are children of 组件模板, so it has to be found before them.
  静态头像框 = 组件模板->child("静态头像框");
  交互头像框 = 组件模板->child("交互头像框");
  交互隐藏按钮 = 组件模板->child("交互隐藏按钮");
  按钮_指令 = 组件模板->child("按钮_指令");
  按钮_跳转 = 组件模板->child("按钮_跳转");
  战斗模型 = 组件模板->child("战斗模型");
}

void c_scene::onFrameEnd(Node& tar, int) {
  if (&tar == 序列帧动画.get()) GF::trig_event(event::场景系统_播放序列帧动画_结束);
}

void c_scene::keyDown(Node&, std::string_view info) {
  const NodeRef battle = GF::getUI("v_combat");
  // The battle screen may not exist yet, hence the test of the reference before its visibility.
  if (info.starts_with('\t') && !(battle && battle->visible())) 场景系统_休息();
}

c_scene& scene_screen() { return GF::screen<c_scene>("v_scene"); }

}  // namespace lanchuan
