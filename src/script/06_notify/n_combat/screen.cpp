// The battle screen's set-up, its fades, the result and the two gauges' bars.
#include "framework/actions/node_motion.hpp"
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/resources/combat_pictures.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

constexpr Color black = 0x000000;
// The wait is shorter than the fade: after fade_in the caller goes on while the last 300 ms still
// play, and fade_out hides the screen 500 ms into its 800.
constexpr double fade_ms = 800, wait_ms = 500;

// Dereferenced without a check, so the battle screen must have its control panel here.
c_combat_cpanel& panel() { return *combat_screen().操作面板->component<c_combat_cpanel>(); }
c_combat_role_status& status_of(const NodeRef& panel) {
  return *panel->component<c_combat_role_status>();
}

// Sets the screen up while it is hidden; fade_in shows it later. An absent picture, or one whose
// id is 0, leaves the picture already there.
void prepare(std::optional<ResourceId> battlefield, std::optional<ResourceId> portrait,
             const std::optional<FightModel>&, std::optional<bool>) {
  const c_combat& screen = combat_screen();
  screen.obj()->set_visible(false);
  if (battlefield && bits_of(*battlefield) > 0) screen.战场->set_img(*battlefield);
  if (portrait && bits_of(*portrait) > 0) screen.对手状态->child("头像")->set_img(*portrait);
  screen.武功名称->set_visible(false);
  // Both may still be showing from the battle before.
  screen.战斗结果->set_visible(false);
  panel().开启();
}

void show_opponent(const Opponent& opponent) {
  const c_combat& screen = combat_screen();
  c_combat_role_status& status = status_of(screen.对手状态);
  status.set_生命上限(static_cast<double>(opponent.生命上限()));
  status.set_生命(static_cast<double>(opponent.生命()));
  status.set_内力上限(static_cast<double>(opponent.内力上限()));
  status.set_内力(static_cast<double>(opponent.内力()));
  // Her opponent's gauge starts empty and is filled only by 战斗系统_对手集气ui.
  screen.气槽->set_width(0);
}

void fade_in() {
  const NodeRef root = combat_screen().obj();
  root->set_visible(true);
  // A screen that already has its full colours appears at once, with neither tween nor wait.
  if (root->color() == no_tint) return;
  GF::Tween(Property::color, fade_ms, root, no_tint);
  GF::wait_time(wait_ms);
}

void fade_out() {
  const NodeRef root = combat_screen().obj();
  // A screen that is already black skips the fade and is simply hidden.
  if (root->color() != black) {
    GF::Tween(Property::color, fade_ms, root, black);
    GF::wait_time(wait_ms);
  }
  root->set_visible(false);
}

void show_result(战斗结果 result) {
  GF::wait_time(600);
  if (result == 战斗结果::逃跑) {
    // An escape needs no picture and no click.
    GF::trig_event(event::战斗系统_显示战斗结果完毕);
    // Sent after the event that the result has been shown, the order in which a picture and then a
    // click would come.
    GF::trig_event(event::战斗系统_任意点击继续);
    return;
  }
  const NodeRef& sprite = combat_screen().战斗结果;
  sprite->set_visible(true);
  sprite->play_frames(
      static_cast<int>(result == 战斗结果::胜利 ? SceneEffect::victory : SceneEffect::defeat));
}

// Starts from empty whatever the bar held; writing the 0 also stops a tween still running on the
// width. The bar then reaches its full length in the given time.
void fill(const NodeRef& bar, double length, double milliseconds) {
  bar->set_width(0);
  GF::Tween(Property::width, milliseconds, bar, length);
}

// Writing the width, even unchanged, is what stops its tween.
void hold(const NodeRef& bar) { bar->set_width(bar->width()); }

}  // namespace

void load_combat_screen() {
  GF::define_handler(战斗系统_初始化, prepare);
  GF::define_handler(战斗系统_设置对手属性ui, show_opponent);
  GF::define_handler(战斗系统_显示, fade_in);
  GF::define_handler(战斗系统_隐藏, fade_out);
  GF::define_handler(战斗系统_显示战斗结果, show_result);
  // Filling and stopping come in pairs on the same bar. The opponent's gauge belongs to the screen
  // and hers to the control panel, so each side looks up its own when the handler runs.
  GF::define_handler(战斗系统_对手集气ui, [](double milliseconds) {
    fill(combat_screen().气槽, combat_layout::enemy_gauge_length, milliseconds);
  });
  GF::define_handler(战斗系统_我方集气ui, [](double milliseconds) {
    fill(panel().气槽, combat_layout::charge_length, milliseconds);
  });
  GF::define_handler(战斗系统_停止对手集气, [] { hold(combat_screen().气槽); });
  GF::define_handler(战斗系统_停止我方集气, [] { hold(panel().气槽); });
}

}  // namespace lanchuan
