// Reading through what the story says, notices included: a tip without buttons closes on a click
// anywhere, and this one clicks well inside the stage.
#pragma once

#include "script/03_ui_component/rows_and_fields.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {

inline bool asks_to_choose(const StoryRig& game) {
  return game.shows("v_dialogue/" + option_row_name(1));
}

// Until nothing waits for a click, or a choice is put to her.
inline StoryRig& read_through(StoryRig& game) {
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
      game.click("v_dialogue");
    } else if (game.shows("全屏字幕")) {
      game.click_at(30, 30);
    } else {
      return game;
    }
  }
  throw PlayError("still reading after 400 clicks");
}

}  // namespace lanchuan
