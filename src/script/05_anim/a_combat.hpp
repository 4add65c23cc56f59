// The battle's actions: a fighter's move played step by step, and a damage number floating away.
// Both run beside the programs that start them, and outlive them: nothing stops either.
#pragma once

#include "framework/actions/actions.hpp"
#include "platform/node/node.hpp"

namespace lanchuan {
namespace action {

// True plays it on the heroine's side, false on the opponent's.
DECLARE_ACTION(战斗系统_播放动作序列, void(Value, Value), "_o_fight_model_action_动作序列",
               "boolean_我方行动");
DECLARE_ACTION(战斗系统_伤害数值飘动, void(NodeRef, std::optional<double>), "node", "int_延时");

}  // namespace action

void load_move_player();
void load_damage_numbers();

}  // namespace lanchuan
