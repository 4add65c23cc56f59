// The game with scenarios of the test's own in place of the story.
#pragma once

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {

struct SceneRig : testing::Test {
  SceneRig() {
    game.node("v_game_start")->set_visible(false);
    主角().set_姓("叶");
    主角().set_名("澜");
    主角().set_姓名("叶澜");
  }

  // One click to finish the typing and one to turn the page.
  void click_through_page() { game.click("v_dialogue").click("v_dialogue"); }

  GameDriver game;
};

inline std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

}  // namespace lanchuan
