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

std::optional<std::string> unless_empty(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

}  // namespace

void clear_stage() {
  场景系统_隐藏();
  通用_停止所有声音();
  场景系统_清空();
}

void open_place(std::optional<ResourceId> backdrop, StatusBar bar) {
  clear_stage();
  if (backdrop) 场景系统_设置背景图片(backdrop);
  if (bar == StatusBar::shown) 场景系统_显示主界面(true);
}

void set_backdrop(std::optional<ResourceId> backdrop) { 场景系统_设置背景图片(backdrop); }
void show_place() { 场景系统_显示(); }
void hide_place() { 场景系统_隐藏(); }

void add_person(const Person& who, Point at, std::string_view id) {
  场景系统_添加交互人物(who.portrait, at.x, at.y, std::string(id.empty() ? who.name : id));
}

void add_figure(const Person& who, Point at, std::string_view id,
                std::optional<PresetId> entrance) {
  场景系统_添加静态人物(who.portrait, at.x, at.y, std::string(id),
                        entrance ? std::optional<Preset>(*entrance) : std::nullopt);
}

void add_hidden_spot(Point at, std::string_view id) {
  场景系统_添加交互隐藏按钮(at.x, at.y, std::string(id));
}

void add_jump(std::string_view name, std::optional<ResourceId> icon) {
  场景系统_添加跳转按钮(std::string(name), icon);
}

void show_commands(const TextList& words) { 场景系统_显示指令按钮(words); }
void remove(std::string_view id) { 场景系统_移除人物(std::string(id)); }

void play_preset(std::string_view id, PresetId preset) {
  场景系统_播放通用动画(std::string(id), Preset(preset), false);
}

void start_preset(std::string_view id, PresetId preset) {
  场景系统_播放通用动画(std::string(id), Preset(preset), true);
}

std::string next_click() { return 场景系统_等待场景交互(); }

void say(const Person& who, std::string_view line) {
  对话系统_显示NPC对话(std::string(who.name), who.portrait, std::string(line));
}

void she_says(std::string_view line) { 对话系统_显示主角对话(std::string(line)); }

int choose(std::string_view prompt, const TextList& options) {
  return 对话系统_显示主角选项(unless_empty(prompt), options);
}

int ask(const Person& who, std::string_view prompt, const TextList& options) {
  return 对话系统_显示NPC选项(std::string(who.name), who.portrait, unless_empty(prompt), options);
}

void notice(std::string_view text, std::optional<std::string_view> title) {
  通知系统_显示系统提示(std::string(text),
                        title ? std::optional<std::string>(*title) : std::nullopt);
}

bool confirm(std::string_view text) { return 通知系统_显示系统提示并等待选择(std::string(text)); }
void wait_ms(double milliseconds) { 通用_延时(milliseconds); }
void play_sound(ResourceId sound) { 通用_播放音效(sound); }
void play_effect(SceneEffect effect, Point at) { 场景系统_播放序列帧动画(effect, at.x, at.y); }

void float_text(std::string_view text, std::optional<ResourceId> sound, Color color,
                通知飘字位置 corner, double delay_ms) {
  通知系统_显示飘字(std::string(text), sound, color, corner, delay_ms);
}

int value_of(FlagId id) { return 通用_获取全局标记(Flag(id)); }
void set_flag(FlagId id, int value) { 通用_设置全局标记(Flag(id), value); }
bool has(ItemId item) { return 通用_检查物品(Item(item)); }
void give(ItemId item, std::int64_t count) { 通用_变更物品数量(Item(item), count); }
bool knows(StyleId style) { return 通用_检查武功(Style(style)); }
void learn(StyleId style) { 通用_学会武功(Style(style)); }

bool within(属性 attribute, std::optional<std::int64_t> lowest,
            std::optional<std::int64_t> highest) {
  return 通用_检查人物属性(attribute, lowest, highest);
}

void add(属性 attribute, double amount) { 通用_变更人物属性(attribute, 方式::增减, amount); }
void set(属性 attribute, double value) { 通用_变更人物属性(attribute, 方式::设为, value); }
int roll(std::int64_t lowest, std::int64_t highest) {
  return static_cast<int>(random_between(lowest, highest));
}

void go_to(const Program<void()>& scenario) { 场景系统_切换剧本(Scenario(scenario)); }

namespace {

std::optional<战斗结果> after(战斗结果 result) {
  if (result == 战斗结果::失败) {
    game_over();
    return std::nullopt;
  }
  场景系统_显示();
  return result;
}

}  // namespace

std::optional<战斗结果> battle(const Program<战斗结果()>& fight) {
  场景系统_隐藏();
  return after(fight());
}

std::optional<战斗结果> battle(const Program<战斗结果(std::optional<double>)>& fight,
                               double strength) {
  场景系统_隐藏();
  return after(fight(strength));
}

std::optional<战斗结果> battle_unseen(const Program<战斗结果()>& fight) {
  场景系统_隐藏();
  const 战斗结果 result = fight();
  if (result == 战斗结果::失败) {
    game_over();
    return std::nullopt;
  }
  return result;
}

void game_over() { 通用_显示结束菜单(); }

}  // namespace lanchuan
