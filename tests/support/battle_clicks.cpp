/*
 * Plays a battle frame by frame, where a line of dialogue goes before the result and the result
 * before the attack.
 */
#include "support/battle_clicks.hpp"

#include "ui/components/c_handle_click.hpp"

namespace lanchuan {

bool usable(GameDriver& game, const std::string& control) {
  const NodeRef found = Target(control).find(game.engine());
  // A control that is not found, or that has no click handler, counts as not usable.
  const auto forwarder = found ? found->component<c_handle_click>() : nullptr;
  return forwarder && forwarder->允许点击事件;
}

bool fight_a_frame(GameDriver& game) {
  game.frame();
  if (game.shows("v_dialogue")) {
    game.click("v_dialogue");
  } else if (game.shows("战斗结果")) {
    game.click("v_combat");
  } else if (usable(game, "按钮_攻击")) {
    game.click("按钮_攻击");
    return true;
  }
  return false;
}

}  // namespace lanchuan
