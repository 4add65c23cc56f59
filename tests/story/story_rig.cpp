#include "story/story_rig.hpp"

#include "script/01_data/views/game_record.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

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
  GF::api().add(运算_随机数.name(), [this, draw](Args arguments) -> Value {
    if (draws_.empty()) return draw->body(arguments);
    const std::int64_t fixed = draws_.front();
    draws_.pop_front();
    const Value low = arguments.size() > 0 ? arguments[0] : Value();
    const Value high = arguments.size() > 1 ? arguments[1] : Value();
    if ((!low.is_nothing() && fixed < low.as_integer()) ||
        (!high.is_nothing() && fixed > high.as_integer()))
      throw PlayError("a fixed draw of " + std::to_string(fixed) + " lies outside what was asked");
    return fixed;
  });
}

StoryRig& StoryRig::enter(const Program<void()>& place) {
  run([&place] { 场景系统_切换剧本(Scenario(place)); });
  run_until([this] { return shows("v_scene") || asks_for_a_click(*this); });
  return *this;
}

StoryRig& StoryRig::read_on() {
  for (int clicks = 0; clicks < 400; ++clicks) {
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
    GF::api().add(place, [](Args) -> Value {
      for (;;) 场景系统_等待场景交互();
    });
  }
}

void StoryRig::fix_battle(std::string_view fight, 战斗结果 result) {
  const std::string name(fight);
  GF::api().add(fight, [this, name, result](Args arguments) -> Value {
    ++fought[name];
    fought_with[name] = arguments.empty() ? Value() : arguments[0];
    return static_cast<std::int64_t>(result);
  });
}

void StoryRig::fix_draws(std::initializer_list<std::int64_t> draws) {
  draws_.insert(draws_.end(), draws.begin(), draws.end());
}

std::string StoryRig::arrived_at() const {
  const TableRef now = 游戏数据().当前剧本();
  return now ? now->get(1).as_text() : "";
}

}  // namespace lanchuan
