/*
 * Switches the main panel's pages, with the shade behind them, and fills the page of the heroine's
 * values. `turn_to` shows one page at most, and a page's own close button goes through
 * `show_with_shade`, so page and shade change together.
 */
#include "script/03_ui_component/c_mainpanel.hpp"

#include "framework/runtime.hpp"
#include "ui/screens.hpp"

namespace lanchuan {

void c_mainpanel::init() {
  透明遮挡 = node().child("透明遮挡");
  人物界面 = node().child("人物界面");
  武功界面 = node().child("武功界面");
  物品界面 = node().child("物品界面");
  秘籍界面 = node().child("秘籍界面");
  存档界面 = node().child("存档界面");
  if (GF::host().in_editor) return;
  // The parts are hidden one by one and the root is left alone, so showing a part later is enough.
  for (const NodeRef& part : node().children()) part->set_visible(false);
}

void c_mainpanel::turn_to(const NodeRef& page) const {
  透明遮挡->set_visible(page != nullptr);
  // A null `page` equals none of the four, so all are hidden.
  for (const NodeRef& each : {人物界面, 武功界面, 物品界面, 秘籍界面})
    each->set_visible(each == page);
}

c_mainpanel& main_panel() { return GF::screen<c_mainpanel>("v_mainpanel"); }

void show_with_shade(Node& page, bool shown) {
  page.set_visible(shown);
  const auto panel = page.parent() ? page.parent()->component<c_mainpanel>() : nullptr;
  if (panel) panel->透明遮挡->set_visible(shown);
}

void c_mainpanel_role::setData(const Heroine& heroine) {
  const Value record = heroine.to_value();
  // Each label is named after the field that it shows.
  for (const NodeRef& label : node().children()) {
    // A field with "1" after its name takes precedence: if `X` is 10 and `X1` is 12, the label `X`
    // shows 12. A label that matches neither keeps its text.
    const Value in_effect = record[label->name() + "1"];
    const Value value = in_effect.is_nothing() ? record[label->name()] : in_effect;
    if (!value.is_nothing()) label->set_text(value.to_text());
  }
  node().set_visible(true);
}

void c_mainpanel_kungfu::init() {
  // This override replaces the base `init`, which must still run, or `关闭` stays null and the close
  // button does nothing.
  ClosablePage::init();
  列表 = node().child("列表");
}

void c_mainpanel_item::init() {
  ClosablePage::init();
  网格 = node().child("网格");
  说明 = node().child("说明");
  卸兵 = node().child("卸兵");
  卸甲 = node().child("卸甲");
}

void c_mainpanel_item_scripture::init() {
  ClosablePage::init();
  网格 = node().child("网格");
  学点 = node().child("学点");
}

}  // namespace lanchuan
