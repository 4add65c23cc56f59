// Reading through what the story says, notices included: a tip without buttons closes on a click
// anywhere, and this one clicks well inside the stage.
#pragma once

#include <string>

#include "script/01_data/views/flag.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {

inline bool asks_to_choose(const StoryRig& game) {
  return game.shows("v_dialogue/" + option_row_name(1));
}

// Until nothing waits for a click, or a choice is put to her. Each page of dialogue read on the
// way is added to `heard`, when one is given, one to a line.
inline StoryRig& read_through(StoryRig& game, std::string* heard = nullptr) {
  for (int clicks = 0; clicks < 400; ++clicks) {
    game.run_for(50);
    if (game.shows("v_notification/提示框")) {
      if (game.shows("v_notification/确定")) {
        game.click("v_notification/确定");
      } else {
        game.click_at(30, 30);
      }
    } else if (asks_to_choose(game)) {
      return game;
    } else if (game.shows("v_dialogue")) {
      if (heard) *heard += game.text("v_dialogue") + "\n";
      game.click("v_dialogue");
    } else if (game.shows("全屏字幕")) {
      game.click_at(30, 30);
    } else {
      return game;
    }
  }
  throw PlayError("still reading after 400 clicks");
}

// Every page of dialogue read through as above.
inline std::string heard_through(StoryRig& game) {
  std::string heard;
  read_through(game, &heard);
  return heard;
}

// Reads on, and waits past the animations and pauses between lines, until the scene is quiet or a
// choice is put to her.
inline StoryRig& play_on(StoryRig& game) {
  for (int pause = 0; pause < 20; ++pause) {
    game.read_on();
    if (asks_to_choose(game)) break;
    game.run_for(1500);
    if (!game.shows("v_dialogue") && !game.shows("v_notification/提示框")) break;
  }
  return game;
}

// Plays on as above and gives back every page of dialogue read on the way, one to a line.
inline std::string heard_on(StoryRig& game) {
  std::string heard;
  for (int step = 0, quiet = 0; step < 400 && quiet < 20; ++step) {
    game.run_for(50);
    if (asks_to_choose(game)) return heard;
    if (game.shows("v_dialogue")) {
      heard += game.text("v_dialogue") + "\n";
      game.click("v_dialogue");
      quiet = 0;
    } else if (game.shows("v_notification/提示框")) {
      game.click_at(30, 30);
      quiet = 0;
    } else {
      game.run_for(500);
      ++quiet;
    }
  }
  return heard;
}

// Clicks someone or something on the scene and plays on as above.
inline StoryRig& talk_to(StoryRig& game, const Target& who) {
  game.click(who);
  return play_on(game);
}

// Leaves the place for the world map and goes on to another, clicking its name once the map is
// quiet.
inline StoryRig& travel_to(StoryRig& game, const Target& place) {
  game.click("离开");
  read_through(game).click(place);
  return read_through(game);
}

// Where the story stands once a hand-over has had time to run.
inline std::string ends_at(StoryRig& game) {
  game.run_for(100);
  return game.arrived_at();
}

inline int flag_value(FlagId id) { return 通用_获取全局标记(Flag(id)); }

}  // namespace lanchuan
