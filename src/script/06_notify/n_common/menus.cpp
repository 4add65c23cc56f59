// The start menu, the game-over screen and the shop.
#include "framework/actions/node_motion.hpp"
#include "framework/gf.hpp"
#include "framework/text/split.hpp"
#include "script/03_ui_component/c_bulletin.hpp"
#include "script/03_ui_component/c_game_start.hpp"
#include "script/03_ui_component/c_grocery.hpp"
#include "script/03_ui_component/c_mainpanel.hpp"
#include "script/03_ui_component/c_mainpanel_save.hpp"
#include "script/03_ui_component/c_notification.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/05_anim/a_common.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

constexpr Color black = 0x000000;

// The entrance lifts the black tint and then keeps the clouds moving until the root is hidden,
// which fade_away does when the menu closes.
void show_start_menu() {
  const NodeRef root = GF::addUI("v_game_start");
  root->set_color(black);
  root->set_visible(true);
  action::通用_开始菜单动画.run(root);
}

void show_game_over() {
  // The interaction loop may be waiting for either of these, and would not hear "重新开始".
  main_panel().存档界面->component<c_mainpanel_save>()->cancel();
  notification_screen().withdraw_tip();
  const NodeRef root = GF::addUI("v_game_over");
  // fade_away leaves the root tinted towards black, so the tint is cleared before the screen is
  // used again.
  root->set_color(no_tint);
  // Kept hidden until the entrance fades it in, having first hidden its items.
  root->set_visible(false);
  action::通用_结束菜单动画.run(root);
}

// Hides the screen 500 ms into the fade of 800 ms. A screen that is not there is passed over.
void fade_away(std::string_view screen) {
  const NodeRef root = GF::getUI(screen);
  if (!root) return;
  GF::Tween(Property::color, 800, root, black);
  GF::wait_time(500);
  root->set_visible(false);
}

// Rebuilds the list from entries whose fields are parted by "|". The first three fields go into
// children 1 to 3; further ones are dropped, and a missing one leaves the template's text.
void show_shop(std::int64_t silver, const std::vector<std::string>& entries) {
  constexpr double row_pitch = 22;
  const c_grocery& shop = GF::screen<c_grocery>("v_grocery");
  shop.银两->set_text(std::to_string(silver));

  Node& list = *shop.列表content;
  // The rows of an earlier visit would otherwise stay above the new ones.
  list.remove_all_children();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    const NodeRef row = shop.选项模板->clone();
    // Numbered by place in the entries, not by row: with the second of three entries empty, the
    // rows are named for 1 and 3, so a name still leads to its entry.
    row->set_name(option_row_name(i + 1));
    const std::vector<std::string> fields = GF::split(entries[i], "|");
    // The first child is the highlight.
    for (std::size_t column = 0; column < fields.size() && column < 3; ++column)
      row->child(column + 1)->set_text(fields[column]);
    row->set_visible(true);
    list.add_child(row);
  }
  // Counts the rows really added, since empty entries make none: two rows give a height of 44.
  list.set_height(row_pitch * static_cast<double>(list.children().size()));
  // Returns a list that was scrolled to its top.
  list.set_y(0);
  shop.obj()->set_visible(true);
}

void clear_away_story() {
  // A battle's programs run beside the scenario, and so outlive it.
  for (const char* program : {"战斗系统_战斗事件监听", "战斗系统_操作面板响应", "战斗系统_对手集气",
                              "战斗系统_我方集气", "战斗系统_对手行动", "战斗系统_我方行动"}) {
    GF::remove_program(program, Timers::remove);
  }
  // A screen that has not been added yields null and is passed over.
  for (const char* screen : {"v_combat", "v_dialogue", "v_game_over", "v_grocery"}) {
    if (const NodeRef root = GF::getUI(screen)) root->set_visible(false);
  }
  // Only these two parts of the notification screen are hidden; the screen itself stays as it is.
  notification_screen().输入框->set_visible(false);
  notification_screen().全屏字幕->set_visible(false);
}

}  // namespace

void load_menu_handlers() {
  GF::define_handler(通用_显示开始菜单, show_start_menu);
  GF::define_handler(通用_关闭开始菜单, [] { fade_away("v_game_start"); });
  GF::define_handler(通用_显示调整属性界面, [](const Heroine& heroine) {
    GF::screen<c_game_start>("v_game_start").显示调整属性界面(heroine);
  });
  GF::define_handler(通用_显示结束菜单, show_game_over);
  GF::define_handler(通用_关闭结束菜单, [] { fade_away("v_game_over"); });
  GF::define_handler(通用_显示公告,
                     [] { GF::screen<c_bulletin>("v_bulletin").setData(bulletin_address()); });
  // The bulletin is removed altogether, whereas the two menus are only hidden when they close.
  GF::define_handler(通用_关闭公告, [] { GF::removeUI("v_bulletin"); });
  GF::define_handler(通用_显示商店界面, show_shop);
  GF::define_handler(通用_收起剧情界面, clear_away_story);
}

}  // namespace lanchuan
