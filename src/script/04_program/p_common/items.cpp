/*
 * Handles the owning, using and training of items. A use first checks ownership, then goes by
 * type: equipment is worn, a medicine is taken, a scripture is trained by one layer. Medicines and
 * scriptures both pass their benefit to grant, which changes attributes through 通用_变更人物属性 and so
 * keeps their limits. The page is shown last, after the changes it has to display.
 */
#include "script/04_program/p_common/items.hpp"

#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

void announce(const std::string& text, ResourceId sound, double delay_ms = 0) {
  constexpr Color red = 0x0000ff;
  通知系统_显示飘字(text, sound, red, 通知飘字位置::右上, delay_ms);
}

// The maxima come first, so that a refill is measured by the new maximum and limited by it.
void grant(const std::optional<Item::Benefit>& benefit) {
  using enum 属性;
  if (!benefit) return;
  announce("属性提升", sound::获得);

  const auto add_amount = [&](属性 attribute) {
    const double amount = benefit->amount(attribute);
    if (amount != 0) 通用_变更人物属性(attribute, 方式::增减, amount);
  };
  // Fractions come before fixed amounts: a maximum of 100 with 0.5 and 20 becomes 150, then 170. A
  // life fraction of 0.5 then restores 85.
  for (const 属性 maximum : {生命上限, 内力上限}) {
    const double fraction = benefit->fraction(maximum);
    if (fraction != 0) 通用_变更人物属性(maximum, 方式::乘以, 1 + fraction);
  }
  for (const 属性 maximum : {生命上限, 内力上限}) add_amount(maximum);
  for (const auto& [store, maximum] : {std::pair{生命, 生命上限}, {内力, 内力上限}}) {
    const double fraction = benefit->fraction(store);
    if (fraction != 0) 通用_变更人物属性(store, 方式::增减, 主角()[maximum] * fraction);
  }
  for (const 属性 skill : {力道, 护体, 身法, 拳掌, 御剑, 暗器, 医疗, 解毒}) add_amount(skill);
}

void change_count(const std::optional<Item>& item, std::int64_t change) {
  if (!item) return;
  if (item->类型() == 物品类型::暗器 || item->类型() == 物品类型::丹药) {
    // Stops at the ends of 64 bits, so a huge gain cannot wrap into a negative count.
    item->set_数量(saturating_sum(item->数量(), change));
  } else if (change != 0) {
    item->set_数量(change > 0 ? 1 : 0);
  }
}

bool is_owned(const std::optional<Item>& item) { return item && item->数量() >= 1; }

void take_dose(const Item& medicine) {
  // The dose is taken off before the page is shown, so the page can show the new count.
  通用_变更物品数量(medicine, -1);
  grant(medicine.药物效果());
  通用_显示物品界面(物品页::丹药);
}

void train_layer(const Item& scripture) {
  const std::int64_t layer = scripture.修炼层数() + 1;
  // A fully trained scripture returns here, before a learning point is checked or spent.
  if (layer > scripture_layers) return;
  if (!通用_检查人物属性(属性::学点, 1)) return announce("修炼点不足", sound::离去);

  通用_变更人物属性(属性::学点, 方式::增减, -1);
  scripture.set_修炼层数(layer);
  // The art is learned with the last layer alone; earlier layers give just their own benefit,
  // granted below.
  if (const auto taught = scripture.练出武功(); taught && layer == scripture_layers) {
    通用_学会武功(taught);
    // Delayed, so that it does not rise on top of the message about the layer.
    announce("习得 " + taught->名称(), sound::获得, 500);
  }
  grant(scripture.修炼效果(layer));
  通用_显示秘籍界面();
}

void use(const std::optional<Item>& item) {
  // Also turns away an empty item, which the switch below would dereference.
  if (!is_owned(item)) return;
  switch (item->类型()) {
    case 物品类型::武器: 主角().set_武器(item); return 通用_显示物品界面(物品页::装备);
    case 物品类型::防具: 主角().set_防具(item); return 通用_显示物品界面(物品页::装备);
    case 物品类型::丹药: return take_dose(*item);
    case 物品类型::秘籍: return train_layer(*item);
    // Hidden weapons and event items do nothing when used from here.
    case 物品类型::暗器:
    case 物品类型::事件: return;
  }
}

std::optional<Item> clicked_item() {
  const Value event = 通用_获取事件详细信息();
  // The details hold the event's name at 1, the word at 2 and the item's id at 3. Any other event
  // gives no item.
  if (event.is_nothing() || event[1] != "通用_UI交互" || event[2] != "使用物品")
    return std::nullopt;
  // A cell that no page has filled yet carries "-".
  const Value id = event[3].is_text() ? parse_number(event[3].as_text()) : event[3];
  if (!id.is_number() || id.as_number() <= 0) return std::nullopt;
  return GF::QueryName(id).as<std::optional<Item>>();
}

bool is_trained(const std::optional<Item>& scripture, std::optional<std::int64_t> layers) {
  return scripture && scripture->修炼层数() >= layers.value_or(1);
}

void undo_all_training() {
  for (const Item& item : items_of_page(物品页::秘籍)) {
    // Skips anything on the page that is not a scripture, and scriptures with no layers to refund.
    if (item.类型() != 物品类型::秘籍 || item.修炼层数() <= 0) continue;
    // The refund must come before the layers are set to 0, since it is read from them. Attributes
    // and arts gained by the training are left as they are.
    通用_变更人物属性(属性::学点, 方式::增减, item.修炼层数());
    item.set_修炼层数(0);
  }
}

}  // namespace

void load_items() {
  GF::define(通用_变更物品数量, change_count);
  GF::define(通用_检查物品, is_owned);
  GF::define(通用_使用物品, use);
  GF::define(通用_获取使用物品, clicked_item);
  GF::define(通用_检查秘籍, is_trained);
  GF::define(通用_秘籍还原, undo_all_training);
  GF::define(通用_显示物品界面);
  GF::define(通用_显示秘籍界面);
}

}  // namespace lanchuan
