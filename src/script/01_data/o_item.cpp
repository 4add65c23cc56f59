// Turns the tables under items/ into rows.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/items/belongings.hpp"
#include "script/01_data/items/scriptures.hpp"
#include "script/01_data/row_fields.hpp"

namespace lanchuan {
namespace {

// Joins the item tables into one list of rows, where the kind of an item decides which optional
// fields it gets. Medicines carry a single effect and scriptures a list of them, and both go
// through this one conversion, so a new kind of effect need only be added here.
TableRef to_effect(const ItemEffectRow& effect) {
  return without_zeros({
      {"加生命%", effect.回生命},
      {"加内力%", effect.回内力},
      {"加生命上限%", effect.生命上限增幅},
      {"加内力上限%", effect.内力上限增幅},
      {"加生命上限", effect.生命上限},
      {"加内力上限", effect.内力上限},
      {"加力道", effect.力道},
      {"加护体", effect.护体},
      {"加身法", effect.身法},
      {"加拳掌", effect.拳掌},
      {"加御剑", effect.御剑},
      {"加暗器", effect.暗器},
      {"加医疗", effect.医疗},
      {"加解毒", effect.解毒},
  });
}

// The 编号 is the low 16 bits of the id: an id ending in hexadecimal 0012 gives 18. Every item
// starts with a 数量 of 0.
TableRef to_row(const ItemRow& item) {
  // Only a scripture has a 修炼层数, which starts at 0; other items get an empty value there instead
  // of a zero.
  const bool is_scripture = item.类型 == 物品类型::秘籍;
  return make_record({
      {"name", item.id},
      {"名称", item.名称},
      {"编号", static_cast<std::uint32_t>(item.id) & 0xffff},
      {"图标", icon::numbered(item.图标)},
      {"类型", item.类型},
      {"数量", 0},
      {"装备加力道", item.装备加力道},
      {"装备加护体", item.装备加护体},
      {"药物效果", item.类型 == 物品类型::丹药 ? to_effect(item.药物效果) : nullptr},
      {"修炼层数", is_scripture ? Value(0) : Value()},
      {"修炼效果", is_scripture ? make_rows(item.修炼效果, to_effect) : nullptr},
      {GF::escaped("练出武功"), item.练出武功},
  });
}

}  // namespace

TableRef build_o_item() {
  return make_rows(joined<ItemRow>({equipment_rows, medicine_rows, keepsake_rows, scripture_rows}),
                   to_row);
}

}  // namespace lanchuan
