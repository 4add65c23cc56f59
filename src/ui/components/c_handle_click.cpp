/*
 * Keeps an event name and two arguments, and raises that event on a click once clicks are allowed
 * and a name is set.
 */
#include "ui/components/c_handle_click.hpp"

#include "framework/events/raising.hpp"

namespace lanchuan {

void c_handle_click::write(const Props& props, Unset unset) {
  const bool all = unset == Unset::write;
  if (all || props.允许点击事件) 允许点击事件 = props.允许点击事件.value_or(false);
  if (all || props.事件名) 事件名 = props.事件名;
  // Nothing counts as absent here, so only Unset::write clears an argument.
  if (all || !props.事件参数一.is_nothing()) 事件参数一 = props.事件参数一;
  if (all || !props.事件参数二.is_nothing()) 事件参数二 = props.事件参数二;
}

void c_handle_click::click(Node& tar) {
  if (允许点击事件 && 事件名 && &tar == &node()) GF::trig_event(*事件名, 事件参数一, 事件参数二);
}

}  // namespace lanchuan
