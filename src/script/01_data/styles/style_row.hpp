// The form of a row of `o_kungfu`.
//
// To weigh a style, divide its damage by its turn. At full agility a charge segment takes 0.32 s,
// at the start of the game 1.03 s, and the move itself about a second. Opponents have up to 3000
// life in a sect, 5000 to 25000 in the great sieges and over 70000 on the summit, and a fight
// should take five to ten blows.
#pragma once

#include "script/01_data/enumerations.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/resources/icons.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/sequence.hpp"
#include "script/01_data/style_ids.hpp"

namespace lanchuan {

// The level at which a style is mastered, and the last that most have.
inline constexpr int mastery_level = 10;

// The experience at which each level is left. A use brings 7, 15 or 30, by her insight. Only the
// style of her own has an eleventh level.
using Pace = std::array<int, mastery_level>;
namespace pace {

// clang-format off
inline constexpr Pace easy   {30,  75, 135, 210, 300, 420,  570,  750,  960, 99999};
inline constexpr Pace steady {45, 105, 195, 315, 465, 660,  900, 1185, 1500, 99999};
inline constexpr Pace hard   {60, 150, 285, 465, 690, 975, 1320, 1725, 2200, 99999};
// clang-format on

}  // namespace pace

// A coefficient while the style is being learnt, and from `mastery_level` on.
struct Factor {
  double learning = 0, mastered = learning;
};

struct Factors {
  Factor 拳掌, 御剑, 用毒, 侠义, 太极;
};

// What she gains each time the style rises a level.
struct Growth {
  int 生命 = 0, 内力 = 0, 力道 = 0, 护体 = 0, 身法 = 0;
  int 拳掌 = 0, 御剑 = 0, 暗器 = 0, 医疗 = 0, 用毒 = 0, 解毒 = 0;
  double 经络受损 = 0;
};

struct StyleRow {
  StyleId id;
  std::string_view 名称;
  int 等级 = 0;
  int 需集气 = 3;
  int 需内力 = 0;  // for each level
  std::optional<ItemId> 需物品;
  效果类型 类型 = 效果类型::通常;
  Sequence 动画;
  // By level; the first 0 ends the levels. An item art has none.
  std::array<int, mastery_level + 1> 基准值{};
  Factors 系数;
  Pace 需经验 = pace::steady;
  Growth 每级;
};

// An item art shows its item instead.
constexpr ResourceId icon_of(StyleId id) {
  return icon::numbered(0x100 + (static_cast<std::uint32_t>(id) & 0xff));
}

}  // namespace lanchuan
