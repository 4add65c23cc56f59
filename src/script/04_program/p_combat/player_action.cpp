// The heroine's turn: the chosen art is played, earns its experience, and at its damage point deals
// its blow, heal, drain, chill or, for an item, the item's effect. Its strength is what it was when
// she chose it, so a level gained here counts from the next use.
#include <algorithm>

#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/flag.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

constexpr Color red = 0x0000FF, life_green = 0xC0D0B0, force_violet = 0xF080F0,
                weakening_green = 0x2ae2a6;
constexpr double hardest_blow = 20000;

c_combat_cpanel& panel() { return *combat_screen().操作面板->component<c_combat_cpanel>(); }

double draw(const DamageRange& range) {
  return static_cast<double>(random_between(range.lowest, range.highest));
}

// The delay applies to the shown number; the life change is made without it.
void strike_opponent(double damage, double delay = 0) {
  战斗系统_显示伤害数值(true, -damage, red, delay);
  change_in_battle(战斗角色::对手, 战斗属性::生命, -damage);
}

void use_item(const Item& item, const DamageRange& range) {
  // A damage range above 0 decides before the item's type does. The blow goes in as drawn, neither
  // split in two by 左右互搏 nor held to hardest_blow.
  if (range.lowest > 0) {
    strike_opponent(draw(range));
  } else if (item.类型() == 物品类型::丹药) {
    if (const auto dose = item.药物效果()) {
      if (const double share = dose->fraction(属性::生命); share != 0) {
        // The share is of the maximum, not of what she has now: 0.5 of a maximum of 1005 heals
        // 502.
        const auto healed =
            static_cast<double>(运算_向下取整(static_cast<double>(主角().生命上限()) * share));
        战斗系统_显示伤害数值(false, healed, life_green, 0);
        change_in_battle(战斗角色::我方, 战斗属性::生命, healed);
      }
      if (const double share = dose->fraction(属性::内力); share != 0) {
        const auto restored =
            static_cast<double>(运算_向下取整(static_cast<double>(主角().内力上限()) * share));
        // Shown with a delay of 150, so that a dose restoring both does not raise its two numbers
        // together.
        战斗系统_显示伤害数值(false, restored, force_violet, 150);
        change_in_battle(战斗角色::我方, 战斗属性::内力, restored);
      }
    }
  }
  战斗系统_更新状态栏();
}

// Each use takes a further share off the opponent's blows, for the rest of the battle.
void weaken_opponent(std::int64_t level) {
  const Opponent opponent = 对手();
  using enum 对手属性;
  for (const 对手属性 bound : {攻击伤害下限, 攻击伤害上限, 绝招伤害下限, 绝招伤害上限}) {
    // At level 10 a bound of 1000 becomes 900, then 810 after the next use, because each use
    // starts from the bound as already lowered.
    const double weakened =
        static_cast<double>(opponent[bound]) * (1 - static_cast<double>(level) * 0.01);
    opponent.set(bound, 运算_向下取整(weakened));
  }
  通知系统_显示飘字("伤害降低", std::nullopt, weakening_green, 通知飘字位置::左上, 500);
}

void apply(const Style& art, 效果类型 kind, std::int64_t level, const DamageRange& range) {
  // An art that needs an item has the item's effect alone; its own kind is not looked at.
  if (const auto item = art.需物品()) return use_item(*item, range);

  switch (kind) {
    case 效果类型::吐纳术: {
      const double healed = draw(range);
      const double growth = static_cast<double>(random_between(18, 28));
      战斗系统_显示伤害数值(false, healed, life_green, 0);
      change_in_battle(战斗角色::我方, 战斗属性::生命, healed);
      // The maximum grows by 18 to 28, with no number shown for it.
      change_in_battle(战斗角色::我方, 战斗属性::生命上限, growth);
      break;
    }
    // Returns past the status bar redraw at the end.
    case 效果类型::寒冰真气: change_in_battle(战斗角色::对手, 战斗属性::身法, -draw(range)); return;
    case 效果类型::北冥神功: {
      const double drained = draw(range);
      // The opponent's force must be read before the drain: with 320 left and 500 drawn, the
      // opponent is charged 500 and she gains 320.
      const double gained = 运算_限制范围(drained, 0, static_cast<double>(对手().内力()));
      const double growth = static_cast<double>(random_between(18, 28));
      战斗系统_显示伤害数值(true, -drained, force_violet, 0);
      change_in_battle(战斗角色::对手, 战斗属性::内力, -drained);
      战斗系统_显示伤害数值(false, gained, force_violet, 500);
      change_in_battle(战斗角色::我方, 战斗属性::内力, gained);
      change_in_battle(战斗角色::我方, 战斗属性::内力上限, growth);
      break;
    }
    default:
      // The weakening comes on top of the blow, which still follows.
      if (kind == 效果类型::洗髓) weaken_opponent(level);
      if (通用_获取全局标记(Flag(flag::左右互搏)) > 0) {
        for (int strike = 0; strike < 2; ++strike) {
          // Two separate draws at three quarters each, rounded down: 1000 and 900 give blows of
          // 750 and 675, so 1425 together. Each is held between 1 and hardest_blow.
          const double blow = 运算_限制范围(static_cast<double>(运算_向下取整(draw(range) * 0.75)),
                                            1, hardest_blow);
          strike_opponent(blow, 150.0 * strike);
        }
      } else {
        strike_opponent(运算_限制范围(draw(range), 1, hardest_blow));
      }
      break;
  }
  战斗系统_更新状态栏();
}

void act(const Style& art) {
  // These three must be read ahead of 战斗系统_提升武功经验; apply gets the values kept here after the wait.
  const 效果类型 kind = art.效果类型();
  const std::int64_t level = art.等级();
  const DamageRange range = 通用_计算武功伤害(art);

  战斗系统_显示我方武功名(art.名称());
  战斗系统_播放动作序列(art.动画(), true);
  战斗系统_提升武功经验(art);
  // Called after the experience is added, so that the panel can show the new figures. It stays up
  // until the effect has been applied.
  panel().显示武功属性(art);
  GF::wait1(event::战斗_我方伤害结算);
  战斗系统_显示我方武功名("");
  apply(art, kind, level, range);
  panel().武功属性->set_visible(false);
}

}  // namespace

void load_player_action() { GF::define(战斗系统_我方行动, act); }

}  // namespace lanchuan
