// The steps of the fighters' moves on the screen: a fighter's animation, an effect over the other
// fighter, a sound, and the damage point that the acting program waits for.
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/05_anim/a_combat.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

bool hers(const Value& side) { return side.is_true(); }

void animate(const Value& side, const Value& action) {
  if (!action.is_number()) return;
  const c_combat& screen = combat_screen();
  (hers(side) ? screen.我方 : screen.对手)->play_frames(static_cast<int>(action.as_number()));
}

// Hers is drawn over the opponent, the opponent's over her. The screen hides it at its end.
void show_effect(const Value& side, const Value& effect) {
  if (!effect.is_number()) return;
  const c_combat& screen = combat_screen();
  const NodeRef& sprite = hers(side) ? screen.我方特效 : screen.对手特效;
  sprite->set_visible(true);
  sprite->play_frames(static_cast<int>(effect.as_number()));
}

void play_sound(const Value&, const Value& sound) {
  if (sound.is_number())
    通用_播放音效.notify(ResourceId{static_cast<std::uint32_t>(sound.as_number())});
}

void strike(const Value& side, const Value&) {
  if (side.is_boolean())
    GF::trig_event(side.is_true() ? event::战斗_我方伤害结算 : event::战斗_对手伤害结算);
}

}  // namespace

void load_combat_moves() {
  GF::define_handler(战斗系统_播放动作序列, [](const Value& sequence, const Value& side) {
    action::战斗系统_播放动作序列.run(sequence, side);
  });
  GF::define_handler(战斗系统_播放人物动作ui, animate);
  GF::define_handler(战斗系统_播放光影ui, show_effect);
  GF::define_handler(战斗系统_播放音效ui, play_sound);
  GF::define_handler(战斗系统_显示伤害ui, strike);
}

}  // namespace lanchuan
