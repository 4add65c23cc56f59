// What shows how a battle goes: the floating numbers, the banner with her art's name, and the two
// status panels.
#include <fmt/core.h>

#include "framework/actions/node_motion.hpp"
#include "framework/gf.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/05_anim/a_combat.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/components/c_bmpfont.hpp"

namespace lanchuan {
namespace {

// Shared by life and inner force, so that slides started together also end together.
constexpr double slide_ms = 500;

// The sign is always written and the fraction is cut off: 12.7 shows as +12, -30 as -30 and 0 as
// +0.
void show_number(bool over_opponent, double value, Color color, std::optional<double> delay) {
  const c_combat& screen = combat_screen();
  // Each number is its own clone, so several can float at once and the template stays. The action
  // removes the clone from its parent when it has faded.
  const NodeRef number = screen.伤害数值->clone();
  number->component<c_bmpfont>()->set_text(fmt::format("{:+d}", static_cast<std::int64_t>(value)));
  number->set_color(color);
  (over_opponent ? screen.我方伤害 : screen.对手伤害)->add_child(number);
  action::战斗系统_伤害数值飘动.run(number, delay);
}

void show_art_name(const std::optional<std::string>& name) {
  const NodeRef& banner = combat_screen().武功名称;
  // No name and an empty name both mean that the banner goes away.
  if (!name || name->empty()) return banner->set_visible(false);
  banner->set_text(*name);
  banner->set_visible(true);
}

// A changed maximum shows at once; the value then slides to where it now stands.
void bring_to(const NodeRef& panel, double life, double most_life, double force,
              double most_force) {
  const auto status = panel->component<c_combat_role_status>();
  if (status->生命上限() != most_life) status->set_生命上限(most_life);
  if (status->内力上限() != most_force) status->set_内力上限(most_force);
  // The comparison keeps an unchanged figure from starting a slide. The tween addresses the
  // component's property by name, so the string must match it.
  if (status->生命() != life) GF::TweenCom("生命", slide_ms, status, life);
  if (status->内力() != force) GF::TweenCom("内力", slide_ms, status, force);
}

// The arguments are ignored: both fighters are read afresh, so the panels show the state at the
// time of the call rather than what the caller passed.
void refresh_panels(const Value&, const Value&, const Value&) {
  const c_combat& screen = combat_screen();
  const Heroine heroine = 主角();
  const auto number = [](std::int64_t value) { return static_cast<double>(value); };
  bring_to(screen.我方状态, number(heroine.生命()), number(heroine.生命上限()),
           number(heroine.内力()), number(heroine.内力上限()));
  const Opponent opponent = 对手();
  bring_to(screen.对手状态, number(opponent.生命()), number(opponent.生命上限()),
           number(opponent.内力()), number(opponent.内力上限()));
}

// Writes the figures outright, with no slide as in bring_to, and sets the portrait as well, which
// a refresh leaves alone.
void fill_heroine_panel(const Heroine& heroine) {
  const NodeRef& panel = combat_screen().我方状态;
  const auto status = panel->component<c_combat_role_status>();
  status->头像->set_img(heroine.头像());
  status->set_生命上限(static_cast<double>(heroine.生命上限()));
  status->set_生命(static_cast<double>(heroine.生命()));
  status->set_内力上限(static_cast<double>(heroine.内力上限()));
  status->set_内力(static_cast<double>(heroine.内力()));
}

}  // namespace

// 战斗系统_更新状态栏 covers both panels with slides, while 战斗系统_更新我方属性 covers hers alone and at once.
void load_combat_numbers() {
  GF::define_handler(战斗系统_显示伤害数值, show_number);
  GF::define_handler(战斗系统_显示我方武功名, show_art_name);
  GF::define_handler(战斗系统_更新状态栏, refresh_panels);
  GF::define_handler(战斗系统_更新我方属性, fill_heroine_panel);
}

}  // namespace lanchuan
