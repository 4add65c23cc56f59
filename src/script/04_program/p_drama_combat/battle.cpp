/*
 * Plays a row of the battle table as a fight and answers its result. The row's factors are worked
 * out first, then the scene gives way to the battle screen, the opponent's attributes and the
 * reward are set, and the program waits for the end. The loader binds the program of each row to
 * this one course, so a battle differs from the next only by its data.
 */
#include "script/04_program/p_drama_combat/battle.hpp"

#include <algorithm>

#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama_combat/battles.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// Her wins over the nameless monk make him stronger up to the fifth.
constexpr std::int64_t strongest_monk = 5;

// Looks through all eleven figures of the row. A figure added to Battle has to be added here too,
// or a battle that scales by the monk in that figure alone would keep the factor 1.
bool uses(const Battle& battle, Source source) {
  const std::array figures{
      battle.生命,          battle.内力,          battle.身法,          battle.攻击伤害.下限,
      battle.攻击伤害.上限, battle.绝招伤害.下限, battle.绝招伤害.上限, battle.绝招耗内,
      battle.声望,          battle.银两,          battle.经验,
  };
  return std::ranges::any_of(figures,
                             [source](const Amount& figure) { return figure.source == source; });
}

// A source without a factor answers 1, which leaves a constant as it is. Draws and the antidote
// difference are worked out in worth before this is asked.
double multiplier(Source source, const Scaling& scaling) {
  switch (source) {
    case Source::强度: return scaling.强度[0];
    case Source::强度2: return scaling.强度[1];
    case Source::强度3: return scaling.强度[2];
    case Source::功力: return scaling.功力;
    case Source::扫地僧: return scaling.扫地僧;
    case Source::常数:
    case Source::随机:
    case Source::减解毒: break;
  }
  return 1;
}

}  // namespace

Scaling scaling_for(const Battle& battle, std::optional<double> percent) {
  Scaling scaling{.功力 = percent.value_or(1)};
  const std::array strengths{battle.强度, battle.强度2, battle.强度3};
  for (std::size_t i = 0; i < strengths.size(); ++i) {
    const Strength& strength = strengths[i];
    // The factor stays 1, and nothing is divided by zero.
    if (strength.每 == 0) continue;
    const double level = static_cast<double>(主角().等级());
    // With 每 = 5 and 加 = 2, level 23 gives floor(4.6) + 2 = 6. The level is a double, so the
    // division keeps its fraction until the floor.
    scaling.强度[i] = static_cast<double>(运算_向下取整(level / strength.每)) + strength.加;
  }
  // The record is read only for a row that scales by it. Seven wins count as five.
  if (uses(battle, Source::扫地僧)) {
    scaling.扫地僧 =
        static_cast<double>(std::min(通用_获取人物属性(属性::扫地僧).value(), strongest_monk));
  }
  return scaling;
}

// 20000 * 强度 / 2 with a factor of 6 gives 60000, and 120 - 解毒 with a skill of 30 gives 90. A draw
// is made anew on each call, so a caller that needs the same number twice must keep it.
double worth(const Amount& figure, const Scaling& scaling) {
  switch (figure.source) {
    case Source::随机:
      return static_cast<double>(random_between(static_cast<std::int64_t>(figure.base),
                                                static_cast<std::int64_t>(figure.upper)));
    case Source::减解毒: return figure.base - static_cast<double>(主角().解毒());
    default: return figure.base * multiplier(figure.source, scaling) / figure.divisor;
  }
}

战斗结果 fight(const Battle& battle, std::optional<double> percent) {
  const Scaling scaling = scaling_for(battle, percent);
  场景系统_隐藏();
  通用_停止所有声音();

  战斗系统_初始化(battle.战场, battle.头像, FightModel(battle.战斗模型), battle.允许逃跑);
  // One after another, so that a figure drawn at random is drawn as its attribute is set.
  const auto set = [&scaling](对手属性 attribute, const Amount& figure) {
    战斗系统_设置对手属性(attribute, worth(figure, scaling));
  };
  set(对手属性::生命, battle.生命);
  set(对手属性::内力, battle.内力);
  set(对手属性::身法, battle.身法);
  set(对手属性::攻击伤害下限, battle.攻击伤害.下限);
  set(对手属性::攻击伤害上限, battle.攻击伤害.上限);
  set(对手属性::绝招伤害下限, battle.绝招伤害.下限);
  set(对手属性::绝招伤害上限, battle.绝招伤害.上限);
  set(对手属性::绝招耗内, battle.绝招耗内);
  // Worked out in separate statements because C++ leaves the order of evaluating arguments open,
  // and a figure may be a draw.
  const double reputation = worth(battle.声望, scaling);
  const double silver = worth(battle.银两, scaling);
  const double experience = worth(battle.经验, scaling);
  战斗系统_设置胜利奖励(reputation, silver, experience);

  // The gauges start before the screen shows, so they fill from the first moment of the fade.
  战斗系统_开始战斗();
  战斗系统_显示();
  const 战斗结果 result = 战斗系统_等待战斗结束();
  // Said while the battle screen is still up. After any other result the course goes on without a
  // word.
  if (result == 战斗结果::胜利) 对话系统_显示主角对话(std::string(battle.胜利台词));
  战斗系统_隐藏();
  通用_停止所有声音();
  return result;
}

void load_story_battles() {
  for (const Battle& battle : story_battles) {
    std::visit(
        [&battle](const auto* program) {
          // The capture refers to the row in the table, not to a copy, so the table must outlive
          // the programs. The pack is empty for a program without arguments, and fight then falls
          // back on its default of no percentage.
          GF::define(*program, [&battle](auto... percent) { return fight(battle, percent...); });
        },
        battle.program);
  }
}

}  // namespace lanchuan
