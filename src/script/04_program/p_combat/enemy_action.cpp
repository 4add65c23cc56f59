// The opponent's turn: an attack or its ultimate, played, and applied at the move's damage point.
// Every action lands; the heroine's guard only lessens it, down to a least share of the blow.
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"

namespace lanchuan {
namespace {

constexpr Color red = 0x0000FF, life_green = 0xC0D0B0, force_violet = 0xF080F0;
// Caps what is left of a blow after guard. The least share is returned without this cap.
constexpr double hardest_blow = 20000;

void pay_for_ultimate() {
  change_in_battle(战斗角色::对手, 战斗属性::内力, -static_cast<double>(对手().绝招耗内()));
  战斗系统_更新状态栏();
}

bool chooses_ultimate(const FightModel& model) {
  const Opponent opponent = 对手();
  const double rate = model.绝招使用率();
  // A rate of 1 or more settles it before force is looked at, so such an ultimate takes no payment
  // here.
  if (rate >= 1) return true;
  const bool short_of_force = opponent.内力() < opponent.绝招耗内();
  if (model.绝招类型() == 绝招类型::北冥神功) {
    // It drains when it cannot pay; otherwise it pays for each plain blow.
    const bool ultimate = short_of_force || random_fraction() < rate;
    // With force 500 and a cost of 200, two plain blows leave 100, which is below the cost, so the
    // next choice must be the drain.
    if (!ultimate) pay_for_ultimate();
    return ultimate;
  }
  // Too little force rules the ultimate out without a random draw.
  const bool ultimate = !short_of_force && random_fraction() < rate;
  if (ultimate) pay_for_ultimate();
  return ultimate;
}

// The raw value is drawn first, then the addend of the least damage.
std::int64_t damage_of(std::int64_t low, std::int64_t high, double least_share, int least_low,
                       int least_high, double guard) {
  const double raw = static_cast<double>(random_between(low, high));
  const double least = static_cast<double>(运算_向上取整(raw / least_share)) +
                       static_cast<double>(random_between(least_low, least_high));
  // With raw 100, a share of 5, an addend of 4 and guard 90, guarded is 10 and least is 24, so 24
  // is dealt.
  const double guarded = static_cast<double>(运算_向下取整(raw - guard));
  if (guarded < least) return static_cast<std::int64_t>(least);
  return static_cast<std::int64_t>(std::min(guarded, hardest_blow));
}

// Takes damage as a positive number and turns the sign for both calls. The delay goes to the
// number on screen alone; the life change is not delayed.
void strike_heroine(std::int64_t damage, double delay = 0) {
  战斗系统_显示伤害数值(false, -static_cast<double>(damage), red, delay);
  change_in_battle(战斗角色::我方, 战斗属性::生命, -static_cast<double>(damage));
}

void ordinary_blow(bool ultimate) {
  const Opponent opponent = 对手();
  const double guard = static_cast<double>(主角().护体1());
  // An ultimate counts her guard twice but keeps at least half of the raw blow plus 10 to 20; a
  // plain attack keeps at least a fifth plus 0 to 10.
  const std::int64_t damage =
      ultimate ? damage_of(opponent.绝招伤害下限(), opponent.绝招伤害上限(), 2, 10, 20, 2 * guard)
               : damage_of(opponent.攻击伤害下限(), opponent.攻击伤害上限(), 5, 0, 10, guard);
  strike_heroine(damage);
  战斗系统_更新状态栏();
}

void apply_ultimate(绝招类型 kind) {
  switch (kind) {
    case 绝招类型::左右互搏:
      // Each strike draws its own damage and takes the guard off separately; the second number is
      // shown with a delay of 150.
      for (int strike = 1; strike <= 2; ++strike) {
        const Opponent opponent = 对手();
        const double raw =
            static_cast<double>(random_between(opponent.绝招伤害下限(), opponent.绝招伤害上限()));
        const double least = static_cast<double>(运算_向上取整(raw / 2)) +
                             static_cast<double>(random_between(10, 20));
        const double damage =
            运算_限制范围(raw - 2 * static_cast<double>(主角().护体1()), least, hardest_blow);
        战斗系统_显示伤害数值(false, -damage, red, 150.0 * (strike - 1));
        change_in_battle(战斗角色::我方, 战斗属性::生命, -damage);
      }
      战斗系统_更新状态栏();
      break;
    case 绝招类型::吐纳术:
      战斗系统_显示伤害数值(true, 1800, life_green, 0);
      change_in_battle(战斗角色::对手, 战斗属性::生命, 1800);
      战斗系统_更新状态栏();
      break;
    case 绝招类型::寒冰真气: change_in_battle(战斗角色::我方, 战斗属性::身法, -15); break;
    case 绝招类型::北冥神功: {
      // Her force must be read before the 1800 is taken: with 700 left, the opponent gains 700
      // though the screen shows 1800 lost.
      const double drained = 运算_限制范围(1800, 0, static_cast<double>(主角().内力()));
      战斗系统_显示伤害数值(false, -1800, force_violet, 0);
      change_in_battle(战斗角色::我方, 战斗属性::内力, -1800);
      战斗系统_显示伤害数值(true, drained, force_violet, 500);
      change_in_battle(战斗角色::对手, 战斗属性::内力, drained);
      战斗系统_更新状态栏();
      break;
    }
    default: ordinary_blow(true); break;
  }
}

void act() {
  const FightModel model = 对手().战斗模型();
  // The choice, and any payment, comes before the moves play. The damage bounds and her guard are
  // read after the wait.
  const bool ultimate = chooses_ultimate(model);
  战斗系统_播放动作序列(model.sequence(ultimate ? 战斗动作::绝招动作 : 战斗动作::攻击动作), false);
  GF::wait1(event::战斗_对手伤害结算);
  if (ultimate) {
    apply_ultimate(model.绝招类型());
  } else {
    ordinary_blow(false);
  }
}

}  // namespace

void load_enemy_action() { GF::define(战斗系统_对手行动, act); }

}  // namespace lanchuan
