/*
 * Turns the game into something a test can play step by step. The constructor puts wrappers in
 * GF::api() around the draw, the dialogue programs and the scene's wait, so that draws can be
 * fixed and portraits measured while the story runs. enter, read_on and pick then act as the
 * player, while stand_in and fix_battle replace whole programs. What the wrappers find is kept in
 * the rig and reported when it is destroyed.
 */
#include "story/story_rig.hpp"

#include "script/01_data/views/game_record.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_scene.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

// Maps two opposite corners and sorts them, since a mirrored node swaps its sides: corners at x
// 300 and 200 give left 200 and right 300.
Edges on_stage(const Node& node) {
  const Transform to_stage = node.to_stage();
  const Point a = to_stage({0, 0}), b = to_stage({node.width(), node.height()});
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

Edges around(const Edges& a, const Edges& b) {
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom),
          std::max(a.top, b.top)};
}

// How far the two reach into each other, up and down; 0 unless they overlap both ways.
double overlap(const Edges& a, const Edges& b) {
  // Boxes that only touch do not count. With a from 100 to 300 and b from 0 to 140, the result is
  // 140 - 100 = 40.
  const bool across = a.left < b.right && b.left < a.right;
  return across ? std::max(0.0, std::min(a.top, b.top) - std::max(a.bottom, b.bottom)) : 0;
}

bool asks_for_a_click(GameDriver& game) {
  for (const char* waiting : {"v_dialogue", "v_notification/提示框", "全屏字幕"}) {
    if (game.shows(waiting)) return true;
  }
  return false;
}

}  // namespace

StoryRig::StoryRig(const GameSetup& setup) : GameDriver(setup) {
  node("v_game_start")->set_visible(false);
  主角().set_姓("叶");
  主角().set_名("澜");
  主角().set_姓名("叶澜");

  // Draws that a test fixed come first; the rest are the game's own.
  const auto draw = GF::api().find(运算_随机数.name());
  // The added programs hold a pointer to this rig, so they may run only while it lives.
  GF::api().add(运算_随机数.name(), [this, draw](Args arguments) -> Value {
    if (draws_.empty()) return draw->body(arguments);
    const std::int64_t fixed = draws_.front();
    draws_.pop_front();
    // A bound that is absent or nothing sets no limit on that side. A fixed 6 for a draw from 1 to
    // 5 throws, so a test cannot play a roll the game could not make.
    const Value low = arguments.size() > 0 ? arguments[0] : Value();
    const Value high = arguments.size() > 1 ? arguments[1] : Value();
    if ((!low.is_nothing() && fixed < low.as_integer()) ||
        (!high.is_nothing() && fixed > high.as_integer()))
      throw PlayError("a fixed draw of " + std::to_string(fixed) + " lies outside what was asked");
    return fixed;
  });

  for (const std::string_view program :
       {对话系统_显示对话.name(), 对话系统_显示主角选项.name(), 对话系统_显示NPC选项.name(),
        场景系统_等待场景交互.name()}) {
    // Fetched before the wrapper takes over the name; looked up later, it would find the wrapper
    // and call itself without end.
    const RoutineRef original = GF::api().find(program);
    GF::api().add(
        program,
        [this, original](Args arguments) {
          look_at_the_stage();
          return original->body(arguments);
        },
        original->parameters);
  }
}

StoryRig::~StoryRig() {
  // ADD_FAILURE records and goes on, so every portrait is listed and nothing is thrown from the
  // destructor.
  for (const std::string& portrait : hidden_portraits_) ADD_FAILURE() << portrait;
}

void StoryRig::look_at_the_stage() {
  const NodeRef scene = GF::getUI("v_scene");
  if (!scene || !scene->is_shown() || stand_ins_.contains(arrived_at())) return;
  const NodeRef bar = scene->child("主界面");
  const NodeRef dialogue = GF::getUI("v_dialogue");
  // Hidden spots have no picture, and fight models no frame.
  for (const NodeRef& person : scene->child("背景图片")->children()) {
    const NodeRef frame = person->find_child("像框");
    if (!person->visible() || !person->img() || !frame) continue;
    const Edges seen = around(on_stage(*person), on_stage(*frame));
    const auto report = [&](std::string_view what, double depth) {
      // Less than half a pixel is let pass. Other depths round up, so 12.3 reads as 13 px, and the
      // set keeps equal reports once.
      if (depth < 0.5) return;
      hidden_portraits_.insert(arrived_at() + ": " + person->name() + " reaches " +
                               std::to_string(static_cast<int>(std::ceil(depth))) + " px under " +
                               std::string(what));
    };
    if (bar->visible())
      report("the status bar's tags", overlap(seen, on_stage(*bar->child("透明按钮"))));
    if (dialogue) report("the dialogue box", overlap(seen, on_stage(*dialogue->child("背景"))));
  }
}

StoryRig& StoryRig::enter(const Program<void()>& place) {
  run([&place] { 场景系统_切换剧本(Scenario(place)); });
  // A place may open on a line or caption before its scene shows, so either ends the wait.
  run_until([this] { return shows("v_scene") || asks_for_a_click(*this); });
  return *this;
}

StoryRig& StoryRig::read_on() {
  for (int clicks = 0; clicks < 400; ++clicks) {
    // Gives the next line time to appear; without it a gap between two lines would look like the
    // end.
    run_for(50);
    if (!asks_for_a_click(*this)) return *this;
    // A choice is the test's to make.
    if (shows("v_dialogue/" + option_row_name(1))) return *this;
    if (shows("v_dialogue")) {
      click("v_dialogue");
    } else if (shows("v_notification/确定")) {
      click("v_notification/确定");
    } else if (shows("v_notification/提示框")) {
      click("v_notification/提示框");
    } else {
      click("v_notification/全屏字幕");
    }
  }
  throw PlayError("still reading after 400 clicks");
}

StoryRig& StoryRig::pick(int option) {
  const std::string row = "v_dialogue/" + option_row_name(static_cast<std::size_t>(option));
  run_until_shown(row);
  // Rows below the box are scrolled to first, as a player would.
  for (int turn = 0; turn < 10; ++turn) {
    // Aiming throws while the row cannot be reached. Each failure scrolls one notch, and after ten
    // the click is tried regardless.
    try {
      Target(row).aim(engine());
      break;
    } catch (const PlayError&) {
      wheel("v_dialogue/选项组", -1).run_for(100);
    }
  }
  click(row);
  return *this;
}

void StoryRig::stand_in(std::initializer_list<std::string_view> places) {
  for (const std::string_view place : places) {
    stand_ins_.emplace(place);
    GF::api().add(place, [](Args) -> Value {
      // The loop keeps the room from ending when a wait returns.
      for (;;) 场景系统_等待场景交互();
    });
  }
}

void StoryRig::fix_battle(std::string_view fight, 战斗结果 result) {
  // A copy, because the program runs long after the view that was passed in may be gone.
  const std::string name(fight);
  GF::api().add(fight, [this, name, result](Args arguments) -> Value {
    ++fought[name];
    fought_with[name] = arguments.empty() ? Value() : arguments[0];
    return static_cast<std::int64_t>(result);
  });
}

void StoryRig::fix_draws(std::initializer_list<std::int64_t> draws) {
  // Appended, so fixing {4} and then {5} answers 4 first.
  draws_.insert(draws_.end(), draws.begin(), draws.end());
}

std::string StoryRig::arrived_at() const {
  const TableRef now = 游戏数据().当前剧本();
  return now ? now->get(1).as_text() : "";
}

}  // namespace lanchuan
