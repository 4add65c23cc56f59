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
// other caller, and each call passes on the scenario's own line, where a debugger stops.
// Places count from the scene's centre, with y upwards.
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
void clear_stage(CallSite from = std::source_location::current());
// That, then the backdrop and the status bar.
void open_place(std::optional<ResourceId> backdrop, StatusBar bar = StatusBar::hidden,
                CallSite from = std::source_location::current());
// A new backdrop while the scene is hidden; nothing shows none.
void set_backdrop(std::optional<ResourceId> backdrop,
                  CallSite from = std::source_location::current());
// Shows the scene at once, or hides it.
void show_place(CallSite from = std::source_location::current());
void hide_place(CallSite from = std::source_location::current());

// Clickable, under the person's name unless another id is given.
void add_person(const Person& who, Point at, std::string_view id = {},
                CallSite from = std::source_location::current());
// Not clickable. The call returns once the entrance has played.
void add_figure(const Person& who, Point at, std::string_view id,
                std::optional<PresetId> entrance = {},
                CallSite from = std::source_location::current());
// An unseen spot that can be clicked.
void add_hidden_spot(Point at, std::string_view id,
                     CallSite from = std::source_location::current());
void add_jump(std::string_view name, std::optional<ResourceId> icon = {},
              CallSite from = std::source_location::current());
// In place of those shown before.
void show_commands(const TextList& words, CallSite from = std::source_location::current());
void remove(std::string_view id, CallSite from = std::source_location::current());
// Waits for the preset, unless it is to run beside the scene.
void play_preset(std::string_view id, PresetId preset,
                 CallSite from = std::source_location::current());
// Starts the preset and goes on at once, so that the next one can play beside it.
void start_preset(std::string_view id, PresetId preset,
                  CallSite from = std::source_location::current());

// The id of whatever she clicks next.
std::string next_click(CallSite from = std::source_location::current());

// --- Words.

void say(const Person& who, std::string_view line, CallSite from = std::source_location::current());
void she_says(std::string_view line, CallSite from = std::source_location::current());
// Her own choice, or one put to her; the position of the option taken, from 1.
int choose(std::string_view prompt, const TextList& options,
           CallSite from = std::source_location::current());
int ask(const Person& who, std::string_view prompt, const TextList& options,
        CallSite from = std::source_location::current());
// A notice that waits for a click; without a title it is headed "提示！！".
void notice(std::string_view text, std::optional<std::string_view> title = {},
            CallSite from = std::source_location::current());
// A question of yes or no; true for "确定".
bool confirm(std::string_view text, CallSite from = std::source_location::current());
void wait_ms(double milliseconds, CallSite from = std::source_location::current());
void play_sound(ResourceId sound, CallSite from = std::source_location::current());
// One of the scene's own animations, to its end.
void play_effect(SceneEffect effect, Point at, CallSite from = std::source_location::current());
// Rises from a corner of the screen while the scene goes on.
void float_text(std::string_view text, std::optional<ResourceId> sound, Color color,
                通知飘字位置 corner, double delay_ms = 0,
                CallSite from = std::source_location::current());

// --- The state of the story.

int value_of(FlagId id, CallSite from = std::source_location::current());
void set_flag(FlagId id, int value, CallSite from = std::source_location::current());
bool has(ItemId item, CallSite from = std::source_location::current());
void give(ItemId item, std::int64_t count = 1, CallSite from = std::source_location::current());
bool knows(StyleId style, CallSite from = std::source_location::current());
void learn(StyleId style, CallSite from = std::source_location::current());
// Within both bounds, which are included; either may be left open.
bool within(属性 attribute, std::optional<std::int64_t> lowest,
            std::optional<std::int64_t> highest = {},
            CallSite from = std::source_location::current());
void add(属性 attribute, double amount, CallSite from = std::source_location::current());
void set(属性 attribute, double value, CallSite from = std::source_location::current());
int roll(std::int64_t lowest, std::int64_t highest);

// --- Leaving.

// Names the scenario that runs once this one has returned.
void go_to(const Program<void()>& scenario, CallSite from = std::source_location::current());

// Hides the scene for the battle and shows it again after. Nothing once she has lost: the game-over
// screen is up, and the scenario must return.
std::optional<战斗结果> battle(const Program<战斗结果()>& fight,
                               CallSite from = std::source_location::current());
std::optional<战斗结果> battle(const Program<战斗结果(std::optional<double>)>& fight,
                               double strength, CallSite from = std::source_location::current());
// The same, but the scene stays hidden after a win, so that the figures can change unseen before
// the scenario shows it again.
std::optional<战斗结果> battle_unseen(const Program<战斗结果()>& fight,
                                      CallSite from = std::source_location::current());
void game_over(CallSite from = std::source_location::current());

}  // namespace lanchuan
