// An item as the current game knows it: equipment, a medicine, a story item or a scripture.
#pragma once

#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/style.hpp"

namespace lanchuan {

class Item : public RecordView<Item> {
 public:
  // What a dose of a medicine or a layer of a scripture does. 0 is no change.
  class Benefit : public RecordView<Benefit> {
   public:
    using RecordView::RecordView;

    // The field "加" + the attribute.
    double amount(属性 attribute) const;
    // The field "加" + the attribute + "%": a fraction of the maximum.
    double fraction(属性 attribute) const;
  };

  using RecordView::RecordView;
  Item(ItemId id) : RecordView(GF::QueryName(id).as_table()) {}

  ItemId id() const { return get<ItemId>("name"); }
  std::string 名称() const { return get<std::string>("名称"); }
  ResourceId 图标() const { return get_or("图标", ResourceId{}); }
  物品类型 类型() const { return get<物品类型>("类型"); }
  Whole 数量() const { return get_or<Whole>("数量", 0); }
  Whole 装备加力道() const { return get_or<Whole>("装备加力道", 0); }
  Whole 装备加护体() const { return get_or<Whole>("装备加护体", 0); }
  std::optional<Benefit> 药物效果() const { return get<std::optional<Benefit>>("药物效果"); }
  Whole 修炼层数() const { return get_or<Whole>("修炼层数", 0); }
  std::optional<Benefit> 修炼效果(Whole layer) const { return entry<Benefit>("修炼效果", layer); }
  std::optional<Style> 练出武功() const { return get<std::optional<Style>>("练出武功"); }

  void set_名称(std::string_view name) const { put("名称", name); }
  void set_图标(ResourceId icon) const { put("图标", icon); }
  void set_数量(Whole count) const { put("数量", count); }
  void set_装备加力道(Whole bonus) const { put("装备加力道", bonus); }
  void set_装备加护体(Whole bonus) const { put("装备加护体", bonus); }
  void set_修炼层数(Whole layers) const { put("修炼层数", layers); }
};

inline constexpr int items_per_page = 16;
inline constexpr int scripture_layers = 5;

// Every item of a page in its order, owned or not.
std::vector<Item> items_of_page(物品页 page);

}  // namespace lanchuan
