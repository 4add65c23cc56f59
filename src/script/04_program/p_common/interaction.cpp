/*
 * Waits in an endless loop for a button's word, looks it up in a table and runs the matching
 * function. That function runs inside the loop, so the next word is awaited only once it returns.
 * Functions that need more than the word read it from the details of the last awaited event, so
 * they must do so before they wait for anything else.
 */
#include "script/04_program/p_common/interaction.hpp"

#include <algorithm>

#include "framework/gf.hpp"
#include "framework/text/utf8.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// The values that came with the word, counted from 1.
Value extra(int position) { return 通用_获取事件详细信息()[2 + position]; }

void roll_heroine() {
  通用_重设初始属性();
  通用_显示调整属性界面(主角());
}

void begin_new_game() {
  GF::clearDynamic();
  roll_heroine();
}

void change_portrait() {
  if (const auto portrait = extra(1).as<std::optional<ResourceId>>()) 主角().set_头像(*portrait);
}

void leave_start_menu() {
  通用_关闭开始菜单();
  通用_停止所有声音();
}

void confirm_names() {
  // A missing name becomes empty text and is then refused as blank, so nothing is stored and the
  // start menu stays open.
  const std::string surname = extra(1).as<std::optional<std::string>>().value_or("");
  const std::string given_name = extra(2).as<std::optional<std::string>>().value_or("");
  if (blank(surname) || blank(given_name))
    return 通知系统_显示系统提示并等待确定("请玩家确定姓名不为空！！！", "提示！！");

  主角().set_姓(surname);
  主角().set_名(given_name);
  主角().set_姓名(surname + given_name);
  leave_start_menu();
  场景系统_切换剧本(Scenario(游戏数据().当前剧本()));
}

void load_game() {
  通用_显示读档界面();
  // Any result other than 读档 leaves the start menu as it was.
  if (通用_等待事件(event::存档_操作结束) != "读档") return;
  leave_start_menu();
  // Read after the wait, so that it comes from the loaded game. Without a scenario there, the main
  // map is opened and 允许剧本事件 is left alone.
  const TableRef saved_in = 游戏数据().当前剧本();
  if (saved_in) 游戏数据().set_允许剧本事件(false);
  场景系统_切换剧本(Scenario(saved_in ? saved_in : make_fargo("剧情_主地图")));
}

void save_game() {
  通用_显示存档界面();
  // Holds the answer open until the save screen reports its end, whatever the result.
  GF::wait1(Pattern{.name = std::string(event::存档_操作结束)});
}

void start_again() {
  通用_关闭结束菜单();
  通用_显示开始菜单();
}

void quit_to_start_menu() {
  // A refusal returns before anything is hidden or reset.
  if (!通知系统_显示系统提示并等待选择("你真的决定退出江湖吗？")) return;
  场景系统_隐藏();
  场景系统_初始化剧本();
  通用_收起剧情界面();
  通用_显示开始菜单();
}

// The second page is the first upside down.
void show_styles() {
  const auto tab = 通用_获取人物属性(属性::页码), page = 通用_获取人物属性(属性::翻页);
  // An absent tab or page compares as less than 1, so it returns here too, before the tab is
  // dereferenced.
  if (tab < 1 || tab > style_tabs || page < 1 || page > 2) return;
  std::vector<Style> styles = styles_of_tab(*tab);
  if (page == 2) std::ranges::reverse(styles);
  通用_显示武功界面(styles);
}

// Goes back to the first page, so a page left turned on another tab does not carry over.
void open_style_tab(int tab) {
  通用_变更人物属性(属性::页码, 方式::设为, tab);
  通用_变更人物属性(属性::翻页, 方式::设为, 1);
  show_styles();
}

void turn_style_page(int by) {
  通用_播放音效(sound::翻页);
  const auto page = 通用_获取人物属性(属性::翻页);
  // Turning back needs page 2 or more, turning on needs page 1, so the page stays at 1 or 2. The
  // sound and the redraw come even when the page does not turn.
  if (by < 0 ? page >= 2 : page == 1) 通用_变更人物属性(属性::翻页, 方式::增减, by);
  show_styles();
}

// Takes the setter as an argument, so that one function clears either the weapon or the armour.
void take_off(void (Heroine::*wear)(const std::optional<Item>&) const) {
  (主角().*wear)(std::nullopt);
  通用_显示物品界面(物品页::装备);
}

void use_item() {
  if (const std::optional<Item> item = 通用_获取使用物品()) 通用_使用物品(item);
}

struct Answer {
  std::string_view word;
  void (*give)();
};

// The words must match the buttons' exactly. Several may share an answer: 武功 and 武功_拳 both open
// tab 1.
constexpr Answer answers[] = {
    {"初入江湖", begin_new_game},
    {"风起云涌", load_game},
    {"群英荟萃", [] { 通用_显示公告(); }},
    {"关闭公告", [] { 通用_关闭公告(); }},
    {"封剑归隐", [] { 通用_退出游戏(); }},
    {"重新开始", start_again},
    {"更改头像", change_portrait},
    {"随机属性", roll_heroine},
    {"确定属性", confirm_names},
    {"人物", [] { 通用_显示人物界面(); }},
    {"武功", [] { open_style_tab(1); }},
    {"武功_拳", [] { open_style_tab(1); }},
    {"武功_掌", [] { open_style_tab(2); }},
    {"武功_指", [] { open_style_tab(3); }},
    {"武功_剑", [] { open_style_tab(4); }},
    {"武功_内", [] { open_style_tab(5); }},
    {"上一页", [] { turn_style_page(-1); }},
    {"下一页", [] { turn_style_page(1); }},
    {"物品", [] { 通用_显示物品界面(物品页::装备); }},
    {"物品_装备", [] { 通用_显示物品界面(物品页::装备); }},
    {"物品_卸兵", [] { take_off(&Heroine::set_武器); }},
    {"物品_卸甲", [] { take_off(&Heroine::set_防具); }},
    {"物品_丹药", [] { 通用_显示物品界面(物品页::丹药); }},
    {"物品_事件", [] { 通用_显示物品界面(物品页::剧情); }},
    {"秘籍", [] { 通用_显示秘籍界面(); }},
    {"使用物品", use_item},
    {"存档", save_game},
    {"退出", quit_to_start_menu},
};

void answer_words() {
  for (;;) {
    const Value word = 通用_等待事件(event::通用_UI交互);
    const auto answer =
        std::ranges::find_if(answers, [&](const Answer& each) { return word == each.word; });
    // A word that is not in the table is dropped and the loop waits again.
    if (answer != std::end(answers)) answer->give();
  }
}

}  // namespace

void load_interaction() { GF::define(通用_UI交互响应, answer_words); }

}  // namespace lanchuan
