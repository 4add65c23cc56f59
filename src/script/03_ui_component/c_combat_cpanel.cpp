/*
 * Runs the battle's control panel: the state of its buttons, tabs and slots, and the tooltip of an
 * art. `init` gathers the nodes, `开启` and `关闭` set what can be used, and `rollOver` reads an art's
 * id from the control under the pointer and passes the art to `显示武功属性`, which shows the text built
 * by `art_tooltip`.
 */
#include <algorithm>

#include <fmt/core.h>

#include "framework/services/platform_number.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_handle_click.hpp"

namespace lanchuan {
namespace {

// This and the next helper dereference the component unchecked, so they may be given only nodes
// that carry it.
Button& button_of(const NodeRef& node) { return *node->component<c_button>(); }
c_handle_click& forwarder_of(const NodeRef& node) { return *node->component<c_handle_click>(); }

// Both steps count: the keys handled in `c_combat` look at the forwarder's flag and not at the
// button's state.
void make_unusable(const NodeRef& control) {
  button_of(control).disable();
  forwarder_of(control).允许点击事件 = false;
}

// How far she has come in her present level, in percent.
double progress(const Style& art) {
  const auto level = art.等级();
  const auto rise = art.升级(level);
  // With no further level to reach, the art counts as complete.
  if (!rise) return 100;
  const double need = static_cast<double>(rise->需经验());
  const double done = static_cast<double>(art.经验());
  // Experience is a running total, so the previous threshold is taken off. With thresholds 100 and
  // 300 and 150 earned, the result is 100 * 50 / 200 = 25.
  if (const auto previous = level >= 1 ? art.升级(level - 1) : std::nullopt) {
    const double before = static_cast<double>(previous->需经验());
    // Thresholds that do not rise would make the divisor zero or negative, so they count as
    // complete.
    return need > before ? 100 * (done - before) / (need - before) : 100;
  }
  return need > 0 ? 100 * done / need : 100;
}

}  // namespace

std::string art_tooltip(const Style& art) {
  const auto level = art.等级();
  const DamageRange damage = 通用_计算武功伤害(art);
  // The cost grows with the level: 20 at level 3 makes 60.
  const auto cost = art.需内力() * level;
  std::string text =
      fmt::format("{} Lv{:<2}({:2.1f}%)[br]耗内: {:<4}  耗气: {}[br]威力: ", art.名称(), level,
                  progress(art), cost, art.需集气());
  // When both ends agree, one figure is shown: "120" and not "120 - 120".
  if (damage.lowest == damage.highest) return text + std::to_string(damage.lowest);
  return text + fmt::format("{} - {}", damage.lowest, damage.highest);
}

void c_combat_cpanel::init() {
  气槽 = node().child("气槽");
  按钮_查看属性 = node().child("按钮_查看属性");
  按钮_逃跑 = node().child("按钮_逃跑");
  按钮_切换 = node().child("按钮_切换");
  按钮_攻击 = node().child("按钮_攻击");
  切换武功类型 = node().child("切换武功类型");
  选择武功 = node().child("选择武功");
  武功属性 = node().child("武功属性");
  tabs = 切换武功类型->children();
  slots = 选择武功->children();
  武功属性->set_visible(false);
}

void c_combat_cpanel::开启() {
  气槽->set_width(0);
  按钮_查看属性->set_visible(true);
  按钮_切换->set_visible(true);
  make_unusable(按钮_逃跑);
  make_unusable(按钮_攻击);
  for (const NodeRef& tab : tabs) {
    const bool first = tab == tabs.front();
    button_of(tab).set_state(first ? ButtonState::toggled : ButtonState::blank);
    // The first tab is already chosen, so it takes no mouse input while the others do.
    tab->set_mouseEnabled(!first);
  }
  for (const NodeRef& slot : slots) {
    slot->set_img(picture::empty_slot);
    slot->set_mouseEnabled(false);
  }

  // Elsewhere than on the desktop the panel is larger, and leans out into the margin if it can.
  if (GF::GetOS() == 1) {
    node().set_scaleX(1);
    node().set_scaleY(1);
    node().set_x(-300);
  } else {
    node().set_scaleX(1.25);
    node().set_scaleY(1.25);
    const double parent_width = node().parent() ? node().parent()->width() : 600;
    // The shift is the least of a quarter of the width, 64 and the parent's room beyond 600. A
    // width of 300 in a parent of 700 gives min(75, 64, 100) = 64, so x is -364. Without a parent
    // the room is 0 and x stays -300.
    node().set_x(-300 - std::min({node().width() * 0.25, 64.0, parent_width - 600}));
  }
}

void c_combat_cpanel::关闭() {
  按钮_查看属性->set_visible(false);
  按钮_切换->set_visible(false);
  make_unusable(按钮_逃跑);
  button_of(按钮_攻击).disable();
  for (const NodeRef& tab : tabs) tab->set_mouseEnabled(false);
  // The slots' mouse setting is left alone, so `rollOver` can still reach them for the tooltip.
  for (const NodeRef& slot : slots) forwarder_of(slot).允许点击事件 = false;
}

void c_combat_cpanel::显示武功属性(const std::optional<Style>& art) {
  if (!art) return;
  武功属性->set_text(art_tooltip(*art));
  武功属性->set_visible(true);
}

void c_combat_cpanel::rollOver(Node& tar) {
  // Only direct children of `选择武功` and the attack button stand for arts.
  const bool is_art = tar.parent() == 选择武功.get() || &tar == 按钮_攻击.get();
  const auto forwarder = tar.component<c_handle_click>();
  if (!is_art || !forwarder) return;
  const Value& id = forwarder->事件参数二;
  // An id that is no number, or not above zero, means that no art is there; the check also keeps a
  // negative number out of the unsigned cast.
  if (id.is_number() && id.as_number() > 0)
    显示武功属性(Style(StyleId{static_cast<std::uint32_t>(id.as_number())}));
}

void c_combat_cpanel::rollOut(Node&) { 武功属性->set_visible(false); }

}  // namespace lanchuan
