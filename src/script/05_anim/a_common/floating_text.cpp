/*
 * Floats a text node upward, fades it and removes it from its parent. Tweens start without holding
 * up the code, and the waits between them set the overlap: after the delay it takes 250 + 720 +
 * 480 = 1450 ms.
 */
#include "framework/actions/node_motion.hpp"
#include "framework/actions/timers.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/05_anim/a_common.hpp"

namespace lanchuan {
namespace {

void rise_and_fade(const NodeRef& node, std::optional<ResourceId> sound,
                   std::optional<double> delay) {
  constexpr double rise = 1200, fade = rise * 0.4;
  // An empty optional compares less than 0, so the dereference is reached only with a value.
  if (delay > 0) GF::wait_time(*delay);

  node->set_alpha(64);
  node->set_position({0, -16});
  node->set_scaleY(0.5);
  node->set_visible(true);
  GF::Tween(Property::alpha, 200, node, 255);
  GF::wait_time(250);

  if (sound) 通用_播放音效(sound);
  GF::Tween(Property::y, rise, node, 64);
  GF::wait_time(rise - fade);

  // Begins 720 ms into the rise of 1200 ms, so that the squeeze and the fade end together with it.
  GF::Tween(Property::scaleY, fade, node, 0.25);
  GF::Tween(Property::alpha, fade, node, 64);
  GF::wait_time(fade);

  node->set_visible(false);
  node->remove_from_parent();
}

}  // namespace

void load_floating_text() { GF::define(action::通知系统_显示飘字, rise_and_fade); }

}  // namespace lanchuan
