// What a blow, a heal or a drain does to either fighter, which also decides the battle; and what an
// art earns each time she uses it.
#include <algorithm>
#include <cmath>

#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

constexpr double top_speed = 100;

double clamped(double value, double most) { return std::clamp(std::floor(value), 0.0, most); }

void change_heroine(std::string_view attribute, double amount) {
  const Heroine heroine = 主角();
  // In battle her speed is the one in effect, and it stays within what a gauge knows.
  if (attribute == "身法") {
    heroine.set(属性::身法1, static_cast<std::int64_t>(clamped(
                                 static_cast<double>(heroine.身法1()) + amount, top_speed)));
    return;
  }
  const auto known = member_named<属性>(attribute);
  if (!known) return;
  通用_变更人物属性(*known, 方式::增减, amount);
  if (*known == 属性::生命 && 主角().生命() <= 0)
    GF::trig_event(event::战斗结束, static_cast<std::int64_t>(战斗结果::失败));
}

void change_opponent(std::string_view attribute, double amount) {
  const Opponent opponent = 对手();
  const auto set = [&](对手属性 field, double most) {
    opponent.set(field, static_cast<std::int64_t>(
                            clamped(static_cast<double>(opponent[field]) + amount, most)));
  };
  if (attribute == "生命") {
    set(对手属性::生命, static_cast<double>(opponent.生命上限()));
    if (opponent.生命() <= 0)
      GF::trig_event(event::战斗结束, static_cast<std::int64_t>(战斗结果::胜利));
  } else if (attribute == "内力") {
    set(对手属性::内力, static_cast<double>(opponent.内力上限()));
  } else if (attribute == "身法") {
    set(对手属性::身法, top_speed);
  }
}

void change(const std::string& side, const std::string& attribute, double amount) {
  if (side == name_of(战斗角色::我方)) change_heroine(attribute, amount);
  if (side == name_of(战斗角色::对手)) change_opponent(attribute, amount);
}

std::int64_t experience_for(std::int64_t insight) {
  if (insight >= 90) return 30;
  if (insight >= 60) return 15;
  if (insight > 0) return 7;
  return 0;
}

// The gains of leaving a level, in this order. Life and inner force go to their maxima.
constexpr std::pair<属性, 属性> gains[] = {
    {属性::生命, 属性::生命上限}, {属性::内力, 属性::内力上限}, {属性::力道, 属性::力道},
    {属性::护体, 属性::护体},     {属性::身法, 属性::身法},     {属性::拳掌, 属性::拳掌},
    {属性::御剑, 属性::御剑},     {属性::暗器, 属性::暗器},     {属性::医疗, 属性::医疗},
    {属性::用毒, 属性::用毒},     {属性::解毒, 属性::解毒},
};

void rise_a_level(const Style& art, const auto& rise) {
  // Thresholds are running totals, so nothing is taken off; one level at a time.
  art.set_等级(art.等级() + 1);
  通知系统_显示飘字("修为提升", sound::获得, 0x0000FF, 通知飘字位置::右下, 0);
  for (const auto& [field, attribute] : gains) {
    if (const auto gain = rise->gain(field)) 通用_变更人物属性(attribute, 方式::增减, *gain);
  }
  if (const double harm = rise->经络受损(); harm > 0) {
    通用_变更人物属性(属性::生命上限, 方式::乘以, 1 - harm);
    通用_变更人物属性(属性::生命, 方式::乘以, 1 - harm);
    通知系统_显示飘字("经络受损", sound::离去, 0x0000FF, 通知飘字位置::右下, 500);
  }
}

void earn_experience(const Style& art) {
  if (art.需物品()) return;
  const auto rise = art.升级(art.等级());
  if (!rise) return;
  const std::int64_t earned = experience_for(主角().悟性());
  if (earned == 0) return;
  art.set_经验(saturating_sum(art.经验(), earned));
  if (rise->需经验() <= art.经验()) rise_a_level(art, rise);
  // After every gain, with a level or without: it also gives back the agility that an enemy's
  // cold took in this battle.
  通用_更新人物装备属性();
}

}  // namespace

void load_battle_changes() {
  GF::define(战斗系统_变更人物属性, change);
  GF::define(战斗系统_提升武功经验, earn_experience);
  GF::define_empty(战斗系统_显示伤害数值, 战斗系统_显示我方武功名, 战斗系统_更新状态栏);
}

}  // namespace lanchuan
