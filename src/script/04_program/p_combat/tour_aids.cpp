// What the prologue's tour of the battle screen uses: a circle around a control, and a box that
// explains it until the player clicks.
#include "framework/gf.hpp"
#include "script/04_program/p_combat.hpp"

namespace lanchuan {

void load_tour_aids() {
  GF::define(战斗系统_显示战斗对话, [](const std::string& text) {
    战斗系统_显示战斗对话ui(text);
    GF::wait1(event::战斗系统_显示战斗对话_结束);
  });
  GF::define_empty(战斗系统_显示圆圈, 战斗系统_隐藏圆圈);
}

}  // namespace lanchuan
