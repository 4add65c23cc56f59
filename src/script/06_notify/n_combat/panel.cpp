// The control panel's look: which tab is pressed, and what the attack button, the six slots and
// the escape button offer with the segments and the inner force that she has.
#include "framework/gf.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_handle_click.hpp"

namespace lanchuan {
namespace {

constexpr Color dimmed = 0x808080;

// Null when the screen has no panel.
c_combat_cpanel* panel() {
  const NodeRef& node = combat_screen().操作面板;
  return node ? node->component<c_combat_cpanel>().get() : nullptr;
}

// Neither accessor checks for the component, so they may be used only on nodes that carry it.
Button& button_of(const NodeRef& node) { return *node->component<c_button>(); }
c_handle_click& forwarder_of(const NodeRef& node) { return *node->component<c_handle_click>(); }

// The button's state and the forwarder's permission to pass on clicks are separate, and are
// changed together here so that the look matches what a click does.
void offer(const NodeRef& control, bool usable) {
  if (usable) {
    button_of(control).enable();
  } else {
    button_of(control).disable();
  }
  forwarder_of(control).允许点击事件 = usable;
}

// Inner force is charged per level, segments are not: an art with 需内力 5 at level 3 needs 15 inner
// force, but its 需集气 stays the same at every level.
bool usable(const Style& art, const Heroine& heroine) {
  return heroine.集气() >= art.需集气() && heroine.内力() >= art.需内力() * art.等级();
}

void mark_tab(const std::string& word) {
  const c_combat_cpanel* controls = panel();
  if (!controls) return;
  for (const NodeRef& tab : controls->切换武功类型->children()) {
    // A tab is recognised by the word that its click sends as first argument, so no separate list
    // of tabs is kept. One whose argument is not text is never chosen.
    const Value& tabs_word = forwarder_of(tab).事件参数一;
    const bool chosen = tabs_word.is_text() && tabs_word.as_text() == word;
    button_of(tab).set_state(chosen ? ButtonState::toggled : ButtonState::blank);
    // The chosen tab stops taking the pointer, so it cannot be pressed again until another is
    // chosen.
    tab->set_mouseEnabled(!chosen);
  }
}

// Entry 0 of the list is the attack and entry n + 1 belongs to slot n, so the list must hold one
// entry more than there are slots. Without a record or a panel nothing changes.
void show_arts(const std::optional<GameRecord>& record, const ArtList& arts) {
  const c_combat_cpanel* controls = panel();
  if (!record || !controls) return;
  const Heroine heroine = record->主角();

  if (const auto& attack = arts[0]) {
    offer(controls->按钮_攻击, usable(*attack, heroine));
    // The click carries the art's id, which therefore has to be renewed whenever the art changes.
    forwarder_of(controls->按钮_攻击).事件参数二 = static_cast<std::int64_t>(attack->id());
  }

  for (std::size_t slot = 0; slot < controls->slots.size(); ++slot) {
    Node& cell = *controls->slots[slot];
    const NodeRef count = cell.child("数量");
    c_handle_click& forwarder = *cell.component<c_handle_click>();
    const auto& art = arts[slot + 1];
    if (!art) {
      count->set_visible(false);
      cell.set_img(picture::empty_slot);
      cell.set_color(no_tint);
      cell.set_mouseEnabled(false);
      forwarder.允许点击事件 = false;
      // An id of 0 replaces that of the art that was here before, so that none lingers in an empty
      // slot.
      forwarder.事件参数二 = std::int64_t{0};
      continue;
    }
    cell.set_img(art->图标());
    const auto item = art->需物品();
    // Only an art that needs an item has a count; for the others the label is hidden, as it may
    // still hold an earlier art's number.
    if (item) count->set_text(std::to_string(item->数量()));
    count->set_visible(item.has_value());
    // It takes the pointer even when it cannot be used, so that its tooltip shows.
    cell.set_mouseEnabled(true);
    const bool can = usable(*art, heroine);
    cell.set_color(can ? no_tint : dimmed);
    forwarder.允许点击事件 = can;
    forwarder.事件参数二 = static_cast<std::int64_t>(art->id());
  }

  // Escape is offered from two segments up. Against an opponent who does not allow it, the button
  // is left as it stands.
  if (record->对手().允许逃跑()) offer(controls->按钮_逃跑, heroine.集气() >= 2);
}

}  // namespace

void load_combat_panel() {
  GF::define_handler(战斗系统_操作面板_关闭, [] {
    if (c_combat_cpanel* controls = panel()) controls->关闭();
  });
  GF::define_handler(战斗系统_操作面板_更新武功类型, mark_tab);
  GF::define_handler(战斗系统_操作面板_更新武功状态, show_arts);
}

}  // namespace lanchuan
