/*
 * Plays animation presets and defines the steps they are built from. The player calls each step by
 * name with the node first and the further wait last, the order in which the steps take their
 * arguments. A step starts its change and then waits out its duration and pause, which is what
 * keeps steps that are not parallel in sequence.
 */
#include "framework/actions/node_motion.hpp"
#include "framework/actions/timers.hpp"
#include "script/05_anim/a_common.hpp"

namespace lanchuan {
namespace {

using action::Pause;

constexpr double second = 1000;

void play_preset(const std::optional<Preset>& preset, const NodeRef& node) {
  if (!preset || !node) return;
  for (const Preset::Tap& tap : preset->动画()) {
    if (!tap.动画()) continue;
    // The action's name gives way to the node, and the further wait comes last.
    ValueList arguments = resolve_fargo(*tap.动画());
    // For example, an entry of 通用_图片透明度变化, 1, 0, 0.5 with a further wait of 0.2 yields that name
    // and the arguments node, 1, 0, 0.5, 0.2.
    const Value name = std::exchange(arguments.at(0), node);
    arguments.emplace_back(tap.延迟时间());
    if (tap.并行播放()) {
      GF::RunAction(name, arguments);
    } else {
      GF::CallAction(name, arguments);
    }
  }
}

// Tweens do not block, so this wait makes a step last: 0.5 s with a pause of 0.2 waits 700 ms, and
// an absent pause counts as 0.
void wait_out(double seconds, Pause pause) {
  GF::wait_time((pause.value_or(0) + seconds) * second);
}

void shake(const NodeRef& node, double amplitude, double seconds, Pause pause) {
  GF::shake(node, amplitude, seconds * second);
  wait_out(seconds, pause);
}

// Fills in what a position leaves out: with the node at (10, 20), a record of only x = 50 gives
// (50, 20), and nothing at all gives (10, 20).
Point completed(const Value& position, const Node& node) {
  const auto coordinate = [&](std::string_view axis, double own) {
    return position.is_nothing() ? own : position[axis].as<std::optional<double>>().value_or(own);
  };
  return {coordinate("x", node.x()), coordinate("y", node.y())};
}

void slide(const NodeRef& node, const Value& from, const Value& to, double seconds, Pause pause) {
  // Before the start is applied, so that a move with no end returns to where the node stood.
  const Point end = completed(to, *node);
  node->set_position(completed(from, *node));
  GF::Tween(Property::x, seconds * second, node, end.x);
  GF::Tween(Property::y, seconds * second, node, end.y);
  wait_out(seconds, pause);
}

// Builds the step for a property that goes from one number to another. The property is captured by
// value because the returned function outlives this call.
auto changing(Property property) {
  return [property](const NodeRef& node, double from, double to, double seconds, Pause pause) {
    node->set(property, from);
    GF::Tween(property, seconds * second, node, to);
    wait_out(seconds, pause);
  };
}

// Turns transparency into alpha, which runs the other way: 0 becomes 255, 0.25 becomes 191.25 and
// 1 becomes 0.
void fade(const NodeRef& node, double from, double to, double seconds, Pause pause) {
  changing(Property::alpha)(node, (1 - from) * 255, (1 - to) * 255, seconds, pause);
}

}  // namespace

void load_presets() {
  GF::define(action::通用_播放动画序列, play_preset);
  GF::define(action::通用_图片震动, shake);
  GF::define(action::通用_图片移动, slide);
  GF::define(action::通用_图片透明度变化, fade);
  GF::define(action::通用_图片颜色变化, changing(Property::color));
  GF::define(action::通用_图片X轴压缩, changing(Property::scaleX));
}

}  // namespace lanchuan
