// The form of a row of `o_item`. A figure that is left out changes nothing.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "script/01_data/enumerations.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/resources/icons.hpp"
#include "script/01_data/style_ids.hpp"

namespace lanchuan {

// One dose of a medicine, or one layer of a scripture.
struct ItemEffectRow {
  // Shares of the maxima: how much is restored, and by how much they grow.
  double 回生命 = 0, 回内力 = 0, 生命上限增幅 = 0, 内力上限增幅 = 0;
  int 生命上限 = 0, 内力上限 = 0;
  int 力道 = 0, 护体 = 0, 身法 = 0, 拳掌 = 0, 御剑 = 0, 暗器 = 0, 医疗 = 0, 解毒 = 0;
};

struct ItemRow {
  ItemId id;
  std::string_view 名称;
  std::uint32_t 图标;  // its number among the icons
  物品类型 类型;
  std::optional<int> 装备加力道, 装备加护体;
  ItemEffectRow 药物效果;
  std::array<ItemEffectRow, 5> 修炼效果;
  std::optional<StyleId> 练出武功;
};

constexpr ItemRow equipment(ItemId id, std::string_view name, std::uint32_t icon, 物品类型 kind,
                            std::optional<int> 力道 = {}, std::optional<int> 护体 = {}) {
  return {id, name, icon, kind, 力道, 护体};
}

constexpr ItemRow medicine(ItemId id, std::string_view name, std::uint32_t icon,
                           ItemEffectRow dose) {
  return {.id = id, .名称 = name, .图标 = icon, .类型 = 物品类型::丹药, .药物效果 = dose};
}

constexpr ItemRow keepsake(ItemId id, std::string_view name, std::uint32_t icon) {
  return {id, name, icon, 物品类型::事件};
}

// The first four layers give the same; the fifth rewards whoever has seen it through.
struct Study {
  ItemEffectRow each, last;
  std::optional<StyleId> teaches;
};

constexpr ItemRow scripture(ItemId id, std::string_view name, std::uint32_t icon, Study study) {
  return {.id = id,
          .名称 = name,
          .图标 = icon,
          .类型 = 物品类型::秘籍,
          .修炼效果 = {study.each, study.each, study.each, study.each, study.last},
          .练出武功 = study.teaches};
}

}  // namespace lanchuan
