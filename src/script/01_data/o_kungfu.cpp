// Turns the tables under styles/ into rows.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/items/belongings.hpp"
#include "script/01_data/row_fields.hpp"
#include "script/01_data/styles/fingers_and_swords.hpp"
#include "script/01_data/styles/fists_and_palms.hpp"
#include "script/01_data/styles/inner_arts.hpp"
#include "script/01_data/styles/plain_attacks.hpp"

namespace lanchuan {
namespace {

// Turns each style into a row with two lists: its power at every level, and what each rise in
// level costs and brings. Levels count from 1 while the arrays count from 0, hence the `level - 1`
// in the lookups. The factors have just two stages, one below mastery_level and one from it
// onwards.
TableRef power_at(const StyleRow& style, int level) {
  const auto now = [&](Factor factor) {
    return level < mastery_level ? factor.learning : factor.mastered;
  };
  return make_record({
      {"基准值", style.基准值[level - 1]},
      {"拳掌系数", now(style.系数.拳掌)},
      {"御剑系数", now(style.系数.御剑)},
      {"用毒系数", now(style.系数.用毒)},
      {"侠义系数", now(style.系数.侠义)},
      {"太极系数", now(style.系数.太极)},
  });
}

// Only the experience needed depends on the level; the gains are the same at each rise.
TableRef rise_from(const StyleRow& style, int level) {
  const Growth& growth = style.每级;
  return without_zeros({
      {"需经验", style.需经验[level - 1]},
      {"加生命", growth.生命},
      {"加内力", growth.内力},
      {"加力道", growth.力道},
      {"加护体", growth.护体},
      {"加身法", growth.身法},
      {"加拳掌", growth.拳掌},
      {"加御剑", growth.御剑},
      {"加暗器", growth.暗器},
      {"加医疗", growth.医疗},
      {"加用毒", growth.用毒},
      {"加解毒", growth.解毒},
      {"经络受损", growth.经络受损},
  });
}

// A style that needs a piece of equipment or a medicine shows that item's picture. Any other
// style, including one whose item is in neither table, falls back on the icon for its own id.
ResourceId icon_for(const StyleRow& style) {
  for (const ItemRow& item : joined<ItemRow>({equipment_rows, medicine_rows})) {
    if (item.id == style.需物品) return icon::numbered(item.图标);
  }
  return icon_of(style.id);
}

TableRef to_row(const StyleRow& style) {
  const TableRef powers = make_list(), rises = make_list();
  // The levels end before the first 0 in 基准值: values of 10, 20, 0 would give two. A style that
  // starts with 0 still gets one level, so its list of powers is never empty.
  const auto levels =
      std::max<std::ptrdiff_t>(std::ranges::find(style.基准值, 0) - style.基准值.begin(), 1);
  for (int level = 1; level <= levels; ++level) {
    powers->append(power_at(style, level));
    // The last level has nothing to rise to, so `rises` is one shorter than `powers`: three levels
    // give two rises.
    if (level < levels) rises->append(rise_from(style, level));
  }
  return make_record({
      {"name", style.id},
      {"名称", style.名称},
      {"图标", icon_for(style)},
      {"等级", style.等级},
      {"经验", 0},
      {"需集气", style.需集气},
      {"需内力", style.需内力},
      {GF::escaped("需物品"), style.需物品},
      {"动画", style.动画.to_list()},
      {"效果类型", style.类型},
      {"效果", powers},
      {"升级", rises},
  });
}

}  // namespace

TableRef build_o_kungfu() {
  return make_rows(joined<StyleRow>({plain_attack_rows, fist_rows, palm_rows, finger_rows,
                                     sword_rows, inner_art_rows, item_art_rows, hidden_art_rows}),
                   to_row);
}

}  // namespace lanchuan
