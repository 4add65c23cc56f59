#include "framework/actions/node_motion.hpp"
#include "framework/gf.hpp"
#include "script/05_anim/a_combat.hpp"

namespace lanchuan {
namespace {

// Stamped wide, the number shrinks as it rises, and fades over its last 600 ms.
void float_away(const NodeRef& number, std::optional<double> delay) {
  if (delay > 0) GF::wait_time(*delay);
  number->set_scaleX(1.6);
  number->set_position({-16, 16});
  number->set_alpha(255);
  number->set_visible(true);
  GF::Tween(Property::scaleX, 1000.0 / 3, number, 0.6);
  GF::Tween(Property::scaleY, 500, number, 0.6);
  GF::Tween(Property::y, 1000, number, 250);
  GF::Tween(Property::x, 1000.0 / 3, number, 16);
  GF::wait_time(400);
  GF::Tween(Property::alpha, 600, number, 0);
  GF::wait_time(600);
  number->set_visible(false);
  number->remove_from_parent();
}

}  // namespace

void load_damage_numbers() { GF::define(action::战斗系统_伤害数值飘动, float_away); }

}  // namespace lanchuan
