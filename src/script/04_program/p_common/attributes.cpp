/*
 * Changes, tests and rolls the heroine's attributes. A change reads the current value, applies the
 * mode, rounds, limits and stores it, then redraws the main screen if the attribute is shown
 * there. The starting roll and the effective values are written straight to her record, without
 * those limits or that redraw.
 */
#include "script/04_program/p_common/attributes.hpp"

#include <cmath>

#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

double changed(double current, 方式 mode, double value) {
  switch (mode) {
    case 方式::增减: return current + value;
    case 方式::扣除: return current - value;
    // Multiplying 0 by 1.5 gives 1, so a value at 0 can grow again.
    case 方式::乘以: return std::max(current * value, 1.0);
    case 方式::除以:
      if (value == 0) throw ScriptError("an attribute cannot be divided by 0");
      return std::max(current / value, 1.0);
    case 方式::设为: return value;
    case 方式::不变: break;
  }
  return current;
}

// Life and force are bounded by her own current maxima, other attributes by the game record.
// Nothing returned means no upper limit.
std::optional<std::int64_t> limit_of(属性 attribute) {
  if (attribute == 属性::生命) return 主角().find(属性::生命上限);
  if (attribute == 属性::内力) return 主角().find(属性::内力上限);
  return 游戏数据().属性上限(attribute);
}

bool is_on_status_bar(属性 attribute) {
  using enum 属性;
  constexpr std::array shown{生命, 生命上限, 内力, 内力上限, 经验, 经验上限};
  return std::ranges::find(shown, attribute) != shown.end();
}

// An attribute she lacks counts as 0. Lowering a maximum here does not pull down the life or force
// it bounds; that happens at the next change to them.
void change_attribute(属性 attribute, 方式 mode, std::optional<double> value) {
  if (!value) return;
  const Heroine heroine = 主角();
  // Rounded before the limits are tested: 7 times 1.5 is stored as 10, and -0.5 becomes -1 and
  // then 0.
  double result = std::floor(changed(heroine.find(attribute).value_or(0), mode, *value));
  if (const auto limit = limit_of(attribute); limit && result > *limit) {
    result = *limit;
  } else if (result < 0) {
    result = 0;
  }
  // Unlike a cast, this refuses a number that no integer can hold.
  heroine.set(attribute, Value(result).as_integer());
  if (is_on_status_bar(attribute)) 场景系统_更新主界面(heroine);
}

bool attribute_lies_within(属性 attribute, std::optional<std::int64_t> lower,
                           std::optional<std::int64_t> upper) {
  const auto value = 主角().find(attribute);
  return value && (!lower || *value >= *lower) && (!upper || *value <= *upper);
}

void roll_starting_attributes() {
  using enum 属性;
  const Heroine heroine = 主角();
  heroine.set(生命上限, random_between(30, 60));
  heroine.set(内力上限, random_between(10, 55));
  // The maxima must be rolled first, since she starts with life and force filled to them.
  heroine.set(生命, heroine.生命上限());
  heroine.set(内力, heroine.内力上限());
  for (const 属性 skill : {力道, 护体, 身法, 拳掌, 御剑, 暗器, 医疗, 用毒, 解毒}) {
    heroine.set(skill, random_between(5, 30));
  }
  for (const 属性 gift : {悟性, 福缘}) heroine.set(gift, random_between(10, 100));
}

// Starts from the base values each time, so repeated calls do not pile up: 力道 20 with worn items
// adding 15 and 3 gives 38. change_attribute does not call this, so a changed base value shows in
// 力道1 after the next call.
void update_effective_values() {
  const Heroine heroine = 主角();
  std::int64_t strength = heroine.力道();
  std::int64_t guard = heroine.护体();
  for (const std::optional<Item>& worn : {heroine.武器(), heroine.防具()}) {
    if (!worn) continue;
    strength = saturating_sum(strength, worn->装备加力道());
    guard = saturating_sum(guard, worn->装备加护体());
  }
  heroine.set(属性::力道1, strength);
  heroine.set(属性::护体1, guard);
  heroine.set(属性::身法1, heroine.身法());
}

}  // namespace

void load_attributes() {
  GF::define(通用_变更人物属性, change_attribute);
  GF::define(通用_检查人物属性, attribute_lies_within);
  GF::define(通用_获取人物属性, [](属性 attribute) { return 主角().find(attribute); });
  GF::define(通用_重设初始属性, roll_starting_attributes);
  GF::define(通用_更新人物装备属性, update_effective_values);
}

}  // namespace lanchuan
