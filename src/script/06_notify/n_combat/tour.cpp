// The circle and the explanation box of the prologue's tour of the battle screen.
#include "framework/gf.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

void ring(double x, double y, double width, double height, std::optional<Color> color) {
  const NodeRef& circle = combat_screen().圆圈;
  circle->set_size({width, height});
  circle->set_position({x, y});
  if (color) circle->set_color(*color);
  circle->set_visible(true);
}

void explain(const std::string& text) {
  const NodeRef& box = combat_screen().战斗对话;
  box->child(0)->set_text(text);
  box->set_visible(true);
}

}  // namespace

void load_combat_tour() {
  GF::define_handler(战斗系统_显示圆圈, ring);
  GF::define_handler(战斗系统_隐藏圆圈, [] { combat_screen().圆圈->set_visible(false); });
  GF::define_handler(战斗系统_显示战斗对话ui, explain);
}

}  // namespace lanchuan
