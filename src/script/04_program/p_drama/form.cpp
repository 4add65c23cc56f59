/*
 * Turns the short calls a scenario makes into calls on the named scene, dialogue, notification and
 * common programs. On the way it makes owned strings of the text views, wraps ids as Flag, Item,
 * Style or Preset, and passes the caller's location on as the last argument. It holds no state of
 * its own: what one call sets up, later calls find behind those programs. A scenario therefore has
 * to keep the order itself: open a place, fill it, show it, wait for clicks, then name the next
 * scenario and return.
 */
#include "script/04_program/p_drama/form.hpp"

#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// Lets choose and ask take a plain prompt where the dialogue programs take an optional one:
// choose("", ...) hands on nothing, not an empty string.
std::optional<std::string> unless_empty(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

}  // namespace

void clear_stage(CallSite from) {
  // Hidden first, so that the clearing is done out of sight.
  场景系统_隐藏(from);
  通用_停止所有声音(from);
  场景系统_清空(from);
}

void open_place(std::optional<ResourceId> backdrop, StatusBar bar, CallSite from) {
  clear_stage(from);
  if (backdrop) 场景系统_设置背景图片(backdrop, from);
  // StatusBar::hidden makes no call, so the bar stays as clear_stage left it. The scene is still
  // hidden on return; show_place has to follow.
  if (bar == StatusBar::shown) 场景系统_显示主界面(true, from);
}

void set_backdrop(std::optional<ResourceId> backdrop, CallSite from) {
  场景系统_设置背景图片(backdrop, from);
}
void show_place(CallSite from) { 场景系统_显示(from); }
void hide_place(CallSite from) { 场景系统_隐藏(from); }

void add_person(const Person& who, Point at, std::string_view id, CallSite from) {
  // The id is what next_click gives back, so a scenario compares the click with who.name, or with
  // its own id, as the inn does with "酒客".
  场景系统_添加交互人物(who.portrait, at.x, at.y, std::string(id.empty() ? who.name : id), from);
}

void add_figure(const Person& who, Point at, std::string_view id, std::optional<PresetId> entrance,
                CallSite from) {
  // Unlike add_person, the id has no fallback to the name; later presets must be given this same
  // id.
  场景系统_添加静态人物(who.portrait, at.x, at.y, std::string(id),
                        entrance ? std::optional<Preset>(*entrance) : std::nullopt, from);
}

void add_hidden_spot(Point at, std::string_view id, CallSite from) {
  场景系统_添加交互隐藏按钮(at.x, at.y, std::string(id), from);
}

void add_jump(std::string_view name, std::optional<ResourceId> icon, CallSite from) {
  场景系统_添加跳转按钮(std::string(name), icon, from);
}

void show_commands(const TextList& words, CallSite from) { 场景系统_显示指令按钮(words, from); }
void remove(std::string_view id, CallSite from) { 场景系统_移除人物(std::string(id), from); }

void play_preset(std::string_view id, PresetId preset, CallSite from) {
  场景系统_播放通用动画(std::string(id), Preset(preset), false, from);
}

void start_preset(std::string_view id, PresetId preset, CallSite from) {
  // The true lets the call return at once, where play_preset passes false: the inn starts a shake
  // this way and plays the fade over it.
  场景系统_播放通用动画(std::string(id), Preset(preset), true, from);
}

std::string next_click(CallSite from) { return 场景系统_等待场景交互(from); }

void say(const Person& who, std::string_view line, CallSite from) {
  对话系统_显示NPC对话(std::string(who.name), who.portrait, std::string(line), from);
}

void she_says(std::string_view line, CallSite from) {
  对话系统_显示主角对话(std::string(line), from);
}

int choose(std::string_view prompt, const TextList& options, CallSite from) {
  return 对话系统_显示主角选项(unless_empty(prompt), options, from);
}

int ask(const Person& who, std::string_view prompt, const TextList& options, CallSite from) {
  return 对话系统_显示NPC选项(std::string(who.name), who.portrait, unless_empty(prompt), options,
                              from);
}

void notice(std::string_view text, std::optional<std::string_view> title, CallSite from) {
  通知系统_显示系统提示(std::string(text),
                        title ? std::optional<std::string>(*title) : std::nullopt, from);
}

bool confirm(std::string_view text, CallSite from) {
  return 通知系统_显示系统提示并等待选择(std::string(text), from);
}
void wait_ms(double milliseconds, CallSite from) { 通用_延时(milliseconds, from); }
void play_sound(ResourceId sound, CallSite from) { 通用_播放音效(sound, from); }
void play_effect(SceneEffect effect, Point at, CallSite from) {
  场景系统_播放序列帧动画(effect, at.x, at.y, from);
}

void float_text(std::string_view text, std::optional<ResourceId> sound, Color color,
                通知飘字位置 corner, double delay_ms, CallSite from) {
  通知系统_显示飘字(std::string(text), sound, color, corner, delay_ms, from);
}

int value_of(FlagId id, CallSite from) { return 通用_获取全局标记(Flag(id), from); }
void set_flag(FlagId id, int value, CallSite from) { 通用_设置全局标记(Flag(id), value, from); }
bool has(ItemId item, CallSite from) { return 通用_检查物品(Item(item), from); }
void give(ItemId item, std::int64_t count, CallSite from) {
  通用_变更物品数量(Item(item), count, from);
}
bool knows(StyleId style, CallSite from) { return 通用_检查武功(Style(style), from); }
void learn(StyleId style, CallSite from) { 通用_学会武功(Style(style), from); }

bool within(属性 attribute, std::optional<std::int64_t> lowest, std::optional<std::int64_t> highest,
            CallSite from) {
  // With the upper bound left out this asks for "at least": a price of 30 passes with 30 silver
  // and fails with 29.
  return 通用_检查人物属性(attribute, lowest, highest, from);
}

void add(属性 attribute, double amount, CallSite from) {
  // A negative amount takes away, which is how prices are paid. No balance is checked here, so
  // callers ask within first.
  通用_变更人物属性(attribute, 方式::增减, amount, from);
}
void set(属性 attribute, double value, CallSite from) {
  通用_变更人物属性(attribute, 方式::设为, value, from);
}
int roll(std::int64_t lowest, std::int64_t highest) {
  // The result narrows to int, so both bounds must fit in one.
  return static_cast<int>(random_between(lowest, highest));
}

void go_to(const Program<void()>& scenario, CallSite from) {
  // The running scenario goes on after this call, so callers return straight away.
  场景系统_切换剧本(Scenario(scenario), from);
}

namespace {

// Only 失败 becomes nothing; every other result is passed through, so a filled optional means "not
// lost".
std::optional<战斗结果> after(战斗结果 result, CallSite from) {
  if (result == 战斗结果::失败) {
    game_over(from);
    return std::nullopt;
  }
  场景系统_显示(from);
  return result;
}

}  // namespace

std::optional<战斗结果> battle(const Program<战斗结果()>& fight, CallSite from) {
  场景系统_隐藏(from);
  // The fight runs before after is entered, while the scene is hidden. A story that continues past
  // a defeat calls its fight directly, as the sect contest does, because this way a loss ends in
  // the game-over menu.
  return after(fight(from), from);
}

std::optional<战斗结果> battle(const Program<战斗结果(std::optional<double>)>& fight,
                               double strength, CallSite from) {
  场景系统_隐藏(from);
  return after(fight(strength, from), from);
}

std::optional<战斗结果> battle_unseen(const Program<战斗结果()>& fight, CallSite from) {
  场景系统_隐藏(from);
  const 战斗结果 result = fight(from);
  // Handles a loss as after does, but does not go through it, since after would show the scene.
  if (result == 战斗结果::失败) {
    game_over(from);
    return std::nullopt;
  }
  return result;
}

void game_over(CallSite from) { 通用_显示结束菜单(from); }

}  // namespace lanchuan
