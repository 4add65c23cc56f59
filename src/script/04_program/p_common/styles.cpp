/*
 * Keeps the level and experience of each style and works out damage from them. Level 0 stands for
 * a style that she does not know, and learning, checking and forgetting all rest on that. Damage
 * starts in damage_of, which sends item arts and ordinary styles to functions of their own and
 * ends in range_from.
 */
#include "script/04_program/p_common/styles.hpp"

#include <cmath>

#include "script/01_data/styles/style_row.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/arithmetic.hpp"

namespace lanchuan {
namespace {

void learn(const std::optional<Style>& style) {
  if (!style || style->等级() != 0) return;
  style->set_等级(1);
  style->set_经验(0);
}

// With no level given this asks whether she knows the style at all. No style has reached nothing.
bool has_reached(const std::optional<Style>& style, std::optional<std::int64_t> level) {
  return style && style->等级() >= level.value_or(1);
}

void forget_all() {
  for (int tab = 1; tab <= style_tabs; ++tab) {
    for (const Style& style : styles_of_tab(tab)) {
      style.set_等级(0);
      style.set_经验(0);
    }
  }
}

// Each of the two is rounded down by itself.
DamageRange range_from(double lowest, double spread = 0) {
  // A lowest of 12.7 with a spread of 3.6 gives 12 to 15, though the sum would round down to 16.
  const auto low = static_cast<std::int64_t>(std::floor(lowest));
  return {low, low + static_cast<std::int64_t>(std::floor(spread))};
}

DamageRange item_art_damage(效果类型 type) {
  const Heroine her = 主角();
  // With 暗器 50, 用毒 20 and 力道1 30 this is (20 + 2) * 30 / 10 = 66, with no spread.
  if (type == 效果类型::飞镖)
    return range_from((her.暗器() * 0.4 + her.用毒() * 0.1) * her.力道1() / 10);
  if (type == 效果类型::生死符) return range_from(1800.0 * her.暗器() / 100);
  return {};
}

// The ordinary types differ only in whether strength and skill are certain or left to chance.
DamageRange ordinary_damage(效果类型 type, const Style::Power& power, std::int64_t level) {
  const Heroine her = 主角();
  // Mastered, chivalry counts for more and less is left to chance.
  const bool mastered = level >= mastery_level;
  // Drawn for every ordinary style, even one whose 太极系数 is 0, so each call uses up a random
  // number.
  const std::int64_t borrowed_force = random_between(对手().攻击伤害下限(), 对手().攻击伤害上限());
  // Chivalry of 50 counts as 2 when mastered and as 1 before.
  const double chivalry = std::floor(her.侠义() / (mastered ? 20.0 : 30.0));
  const double base = power.基准值() + power.用毒系数() * her.用毒() +
                      power.太极系数() * borrowed_force + power.侠义系数() * chivalry;
  const double fist = power.拳掌系数() * her.拳掌();
  const double sword = power.御剑系数() * her.御剑();
  const double strength = her.力道1();

  // Take base 100, skill 40 and strength 30. Here the range is 100 to 170, for a mastered 通常_小随机
  // it is 170 alone, and for the rest it is 140 to 170.
  if (type == 效果类型::通常_大随机 && !mastered) return range_from(base, strength + fist + sword);
  const double with_skill = base + (fist + sword);
  if (type == 效果类型::通常_小随机 && mastered) return range_from(with_skill + strength);
  return range_from(with_skill, strength);
}

DamageRange damage_of(const Style& style) {
  const 效果类型 type = style.效果类型();
  // Comes before the level check, so an item art has its damage whatever its level.
  if (style.需物品()) return item_art_damage(type);

  const std::int64_t level = style.等级();
  // The table is asked only from level 1 up. An unknown style, or a level without a row, deals {0,
  // 0}.
  const auto power = level >= 1 ? style.效果(level) : std::nullopt;
  if (!power) return {};

  const Heroine her = 主角();
  switch (type) {
    case 效果类型::吐纳术: return range_from(power->基准值() * her.医疗() / 100);
    case 效果类型::寒冰真气:
    case 效果类型::北冥神功:
    case 效果类型::通常_内功: return range_from(power->基准值());
    case 效果类型::太玄神功: return range_from(power->基准值(), 100.0 * level);
    // Skills that add up to 400, a 基准值 of 50 and 力道1 of 30 give 400 * 50 * 30 / 10000 = 60.
    case 效果类型::绝招: {
      const std::int64_t skills = her.拳掌() + her.御剑() + her.用毒() + her.暗器();
      return range_from(skills * power->基准值() * her.力道1() / 10000);
    }
    default: return ordinary_damage(type, *power, level);
  }
}

}  // namespace

void load_styles() {
  GF::define(通用_学会武功, learn);
  GF::define(通用_检查武功, has_reached);
  GF::define(通用_遗忘所有武功, forget_all);
  GF::define(通用_计算武功伤害, damage_of);
}

}  // namespace lanchuan
