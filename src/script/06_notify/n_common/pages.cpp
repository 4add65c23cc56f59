// Fills and shows the pages of the main panel.
#include <algorithm>

#include "script/01_data/resources/menu_pictures.hpp"
#include "script/03_ui_component/c_mainpanel.hpp"
#include "script/03_ui_component/c_mainpanel_save.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/components/c_handle_click.hpp"

namespace lanchuan {
namespace {

c_mainpanel_save& slots_page() { return *main_panel().存档界面->component<c_mainpanel_save>(); }

// The save page too, as if cancelled: a rest (Tab) or a battle hides the scene while it may be
// open, and the place's loop waits for the page's answer before its buttons work again.
void close_all() {
  slots_page().cancel();
  // No page is given, so none is left showing.
  main_panel().turn_to(nullptr);
}

void show_heroine() {
  const c_mainpanel& panel = main_panel();
  // Filled before the panel turns to it, so that the page never shows old figures; the other pages
  // keep the same order.
  panel.人物界面->component<c_mainpanel_role>()->setData(主角());
  panel.turn_to(panel.人物界面);
}

// An empty text hides the label.
void put(const NodeRef& label, const std::string& text) {
  label->set_text(text);
  label->set_visible(!text.empty());
}

// Row i shows style i. A row past the end of the list, or whose style is at level 0, is drawn as
// an empty slot.
void show_styles(const std::vector<Style>& styles) {
  const c_mainpanel& panel = main_panel();
  const auto& rows = panel.武功界面->component<c_mainpanel_kungfu>()->列表->children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The length is tested first, and the later uses of styles[i] rest on this flag, so a short
    // list is never read past its end.
    const bool learnt = i < styles.size() && styles[i].等级() > 0;
    rows[i]->child("图标")->set_img(learnt ? styles[i].图标() : picture::empty_slot);
    put(rows[i]->child("名称"), learnt ? styles[i].名称() : "");
    put(rows[i]->child("等级"), learnt ? std::to_string(styles[i].等级()) : "");
  }
  panel.turn_to(panel.武功界面);
}

// A name of more bytes than there is room for is squeezed. `mark` finishes each cell that shows.
void fill_grid(const Node& grid, 物品页 page, double room,
               const std::function<void(Node& cell, const Item&)>& mark) {
  // Cell i shows item i. An item with a quantity of 0 leaves its cell hidden and the others do not
  // move up; items beyond the last cell are not shown.
  const std::vector<Item> items = items_of_page(page);
  for (std::size_t i = 0; i < grid.children().size(); ++i) {
    Node& cell = *grid.child(i);
    cell.set_visible(i < items.size() && items[i].数量() > 0);
    if (!cell.visible()) continue;

    const std::string name = items[i].名称();
    cell.set_img(items[i].图标());
    cell.child("名称")->set_text(name);
    // The normal scale is one half. With room for 12, a name of up to 12 bytes gets 12 / 12 / 2 =
    // 0.5, and one of 18 bytes gets 12 / 18 / 2, about 0.33.
    cell.child("名称")->set_scaleX(room / std::max(room, static_cast<double>(name.size())) / 2);
    // A click on the cell sends this id, so it has to follow the item shown.
    cell.component<c_handle_click>()->事件参数二 = items[i].id();
    mark(cell, items[i]);
  }
}

void show_scriptures() {
  const c_mainpanel& panel = main_panel();
  const auto page = panel.秘籍界面->component<c_mainpanel_item_scripture>();
  fill_grid(*page->网格, 物品页::秘籍, 12, [](Node& cell, const Item& scripture) {
    // Kept within 0 and scripture_layers, so that the number never asks for a badge outside that
    // range; -1 counts as 0.
    const auto layers = std::clamp<std::int64_t>(scripture.修炼层数(), 0, scripture_layers);
    cell.child("层数")->set_img(picture::layer_badge(static_cast<std::uint32_t>(layers)));
  });
  page->学点->set_text(std::to_string(主角().学点()));
  panel.turn_to(panel.秘籍界面);
}

// Medicine shows its quantity. On other tabs the mark tells whether she wears the item as weapon
// or armour, and an empty text, which put hides, means neither.
std::string mark_of(const Item& item, 物品页 tab) {
  if (tab == 物品页::丹药) return std::to_string(item.数量());
  return 主角().武器() == item ? "武" : 主角().防具() == item ? "防" : "";
}

void show_items(物品页 tab) {
  // Scriptures have a page of their own, so this tab is handed over before the item page is
  // touched.
  if (tab == 物品页::秘籍) return show_scriptures();
  const c_mainpanel& panel = main_panel();
  const auto page = panel.物品界面->component<c_mainpanel_item>();
  // Names have less room here than on the scripture page: one of 12 bytes is scaled to 10.5 / 12 /
  // 2 = 0.4375 instead of 0.5.
  fill_grid(*page->网格, tab, 10.5,
            [tab](Node& cell, const Item& item) { put(cell.child("数量"), mark_of(item, tab)); });

  const bool equipment = tab == 物品页::装备;
  // A tab that is neither equipment nor medicine gets an empty hint, which hides the label.
  put(page->说明, equipment ? "点击图片进行装备" : tab == 物品页::丹药 ? "点击图片服用丹药" : "");
  page->卸兵->set_visible(equipment);
  page->卸甲->set_visible(equipment);
  panel.turn_to(panel.物品界面);
}

}  // namespace

void load_page_handlers() {
  GF::define_handler(通用_关闭所有界面, close_all);
  GF::define_handler(通用_显示人物界面, show_heroine);
  GF::define_handler(通用_显示武功界面, show_styles);
  GF::define_handler(通用_显示物品界面, show_items);
  GF::define_handler(通用_显示秘籍界面, show_scriptures);
  // The page is looked up when the handler runs, not at loading, so the main panel need not exist
  // yet when this function is called.
  GF::define_handler(通用_显示读档界面, [] { slots_page().显示读档界面(); });
  GF::define_handler(通用_显示存档界面, [] { slots_page().显示存档界面(); });
}

}  // namespace lanchuan
