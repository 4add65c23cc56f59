// The names that the fighters' sequences give their steps. Only the handlers of these names, with
// "ui" after them, are ever run; the programs exist so that the data may name them.
#include "framework/gf.hpp"
#include "script/04_program/p_combat.hpp"

namespace lanchuan {

void load_sequence_steps() {
  GF::define_empty(战斗系统_播放动作序列, 战斗系统_播放人物动作, 战斗系统_播放光影,
                   战斗系统_播放音效, 战斗系统_显示伤害);
}

}  // namespace lanchuan
