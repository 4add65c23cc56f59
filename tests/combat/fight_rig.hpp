// A game whose heroine is made and whose start menu is gone, ready to fight what a test sets up.
#pragma once

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/model_ids.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {

// What a battle sets the opponent to; those left out keep the previous battle's.
struct Foe {
  std::optional<ModelId> model = model::老虎;
  double 生命 = 300, 内力 = 50, 身法 = 15;
  double 攻击伤害下限 = 30, 攻击伤害上限 = 35, 绝招伤害下限 = 0, 绝招伤害上限 = 0, 绝招耗内 = 10;
  double 奖励声望 = 0, 奖励银两 = 0, 奖励经验 = 10;
  std::optional<bool> escape = false;
};

// The eight attributes, in the order in which every battle sets them.
inline void set_opponent(const Foe& foe) {
  using enum 对手属性;
  for (const auto& [attribute, value] : {std::pair{生命, foe.生命},
                                         {内力, foe.内力},
                                         {身法, foe.身法},
                                         {攻击伤害下限, foe.攻击伤害下限},
                                         {攻击伤害上限, foe.攻击伤害上限},
                                         {绝招伤害下限, foe.绝招伤害下限},
                                         {绝招伤害上限, foe.绝招伤害上限},
                                         {绝招耗内, foe.绝招耗内}}) {
    战斗系统_设置对手属性(attribute, value);
  }
}

class FightRig : public GameDriver {
 public:
  explicit FightRig(const GameSetup& setup = {}) : GameDriver(setup) {
    node("v_game_start")->set_visible(false);
    主角().set_姓("叶");
    主角().set_名("澜");
    主角().set_姓名("叶澜");
  }

  // Sets the battle up and starts it as a script, which waits for its end and keeps the result.
  FightRig& begin(const Foe& foe) {
    result.reset();
    start([this, foe] {
      战斗系统_初始化(battlefield::郊野, portrait::老虎,
                      foe.model ? std::optional<FightModel>(*foe.model) : std::nullopt, foe.escape);
      set_opponent(foe);
      战斗系统_设置胜利奖励(foe.奖励声望, foe.奖励银两, foe.奖励经验);
      战斗系统_开始战斗();
      战斗系统_显示();
      result = 战斗系统_等待战斗结束();
      战斗系统_隐藏();
    });
    return *this;
  }

  // Until the control can be clicked, then clicks it.
  FightRig& click_when_usable(const std::string& control, double limit_ms = 20'000);

  std::optional<战斗结果> result;
};

}  // namespace lanchuan
