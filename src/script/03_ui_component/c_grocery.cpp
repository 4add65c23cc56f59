/*
 * Reports a choice in the shop as one event and then hides the screen. `click` and `light` both
 * respond only to option rows and to `离开`.
 */
#include "script/03_ui_component/c_grocery.hpp"

#include "framework/gf.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_common/screens.hpp"

namespace lanchuan {

void c_grocery::init() {
  背景 = node().child("背景");
  列表 = 背景->child("列表");
  列表content = 列表->child("content");
  离开 = 背景->child("离开");
  银两 = 背景->child("银两");
  选项模板 = 背景->child("选项模板");
}

void c_grocery::click(Node& tar) {
  const std::optional<int> position = option_position(tar);
  if (!position && &tar != 离开.get()) return;
  // Leaving clears `商店` before the event is raised, so whoever handles it finds 0 there.
  if (!position) misc().set_商店(0);
  GF::trig_event(event::商店系统_显示商品_结束, position.value_or(0));
  node().set_visible(false);
}

void c_grocery::light(Node& tar, bool lit) const {
  if (option_position(tar) || &tar == 离开.get()) tar.child("背景")->set_visible(lit);
}

}  // namespace lanchuan
