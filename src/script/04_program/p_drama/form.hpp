// What every place of the story is made of, so that a scenario reads like its play script:
//
//   void 剧情_衡阳医馆() {
//     open_place(backdrop::医馆, StatusBar::shown);
//     add_person(cast::大夫, {245, 120});
//     show_commands({"离开"});
//     show_place();
//     for (;;) {
//       const std::string clicked = next_click();
//       if (clicked == cast::大夫.name) see_the_doctor();
//       if (clicked == "离开") return go_to(剧情_衡阳);
//     }
//   }
//
// Everything here goes through the named programs, so their handlers run as they would for any
// other caller. Places count from the scene's centre, with y upwards.
#pragma once

#include "framework/calls/program.hpp"
#include "platform/node/geometry.hpp"
#include "script/01_data/enumerations.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/preset_ids.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/04_program/p_dialogue.hpp"

namespace lanchuan {

// Someone who speaks: the name over the words, which is also the id of their portrait on the
// scene, and the face.
struct Person {
  std::string_view name;
  ResourceId portrait;
};

enum class StatusBar { hidden, shown };

// --- Setting a place up. A scenario opens it, adds what stands there and then shows it.

// Hides the scene, silences every sound and clears what the last place left.
void clear_stage();
// That, then the backdrop and the status bar.
void open_place(std::optional<ResourceId> backdrop, StatusBar bar = StatusBar::hidden);
// A new backdrop while the scene is hidden; nothing shows none.
void set_backdrop(std::optional<ResourceId> backdrop);
// Shows the scene at once, or hides it.
void show_place();
void hide_place();

// Clickable, under the person's name unless another id is given.
void add_person(const Person& who, Point at, std::string_view id = {});
// Not clickable. The call returns once the entrance has played.
void add_figure(const Person& who, Point at, std::string_view id,
                std::optional<PresetId> entrance = {});
// An unseen spot that can be clicked.
void add_hidden_spot(Point at, std::string_view id);
void add_jump(std::string_view name, std::optional<ResourceId> icon = {});
// In place of those shown before.
void show_commands(const TextList& words);
void remove(std::string_view id);
// Waits for the preset, unless it is to run beside the scene.
void play_preset(std::string_view id, PresetId preset);
// Starts the preset and goes on at once, so that the next one can play beside it.
void start_preset(std::string_view id, PresetId preset);

// The id of whatever she clicks next.
std::string next_click();

// --- Words.

void say(const Person& who, std::string_view line);
void she_says(std::string_view line);
// Her own choice, or one put to her; the position of the option taken, from 1.
int choose(std::string_view prompt, const TextList& options);
int ask(const Person& who, std::string_view prompt, const TextList& options);
// A notice that waits for a click; without a title it is headed "提示！！".
void notice(std::string_view text, std::optional<std::string_view> title = {});
// A question of yes or no; true for "确定".
bool confirm(std::string_view text);
void wait_ms(double milliseconds);
void play_sound(ResourceId sound);
// One of the scene's own animations, to its end.
void play_effect(SceneEffect effect, Point at);
// Rises from a corner of the screen while the scene goes on.
void float_text(std::string_view text, std::optional<ResourceId> sound, Color color,
                通知飘字位置 corner, double delay_ms = 0);

// --- The state of the story.

int value_of(FlagId id);
void set_flag(FlagId id, int value);
bool has(ItemId item);
void give(ItemId item, std::int64_t count = 1);
bool knows(StyleId style);
void learn(StyleId style);
// Within both bounds, which are included; either may be left open.
bool within(属性 attribute, std::optional<std::int64_t> lowest,
            std::optional<std::int64_t> highest = {});
void add(属性 attribute, double amount);
void set(属性 attribute, double value);
int roll(std::int64_t lowest, std::int64_t highest);

// --- Leaving.

// Names the scenario that runs once this one has returned.
void go_to(const Program<void()>& scenario);

// Hides the scene for the battle and shows it again after. Nothing once she has lost: the game-over
// screen is up, and the scenario must return.
std::optional<战斗结果> battle(const Program<战斗结果()>& fight);
std::optional<战斗结果> battle(const Program<战斗结果(std::optional<double>)>& fight,
                               double strength);
// The same, but the scene stays hidden after a win, so that the figures can change unseen before
// the scenario shows it again.
std::optional<战斗结果> battle_unseen(const Program<战斗结果()>& fight);
void game_over();

}  // namespace lanchuan
