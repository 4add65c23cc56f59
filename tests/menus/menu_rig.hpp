// The game from its title on, with one quiet place standing in for the story.
#pragma once

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_scene.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {

class MenuRig : public GameDriver {
 public:
  explicit MenuRig(const GameSetup& setup = {}) : GameDriver(setup) {
    GF::define(Program<void()>("剧情_序"), [this] {
      ++arrivals;
      场景系统_隐藏();
      场景系统_清空();
      场景系统_设置背景图片(backdrop::衡阳街市);
      场景系统_显示主界面(true);
      场景系统_显示();
      if (episode) episode();
      for (;;) 场景系统_等待场景交互();
    });
    run_until_shown("初入江湖");
  }

  MenuRig& begin_game() {
    click("初入江湖").click("姓名_姓").type("叶").click("姓名_名").type("澜").click("确定属性");
    run_until_shown("主界面");
    return *this;
  }

  // What the place does once it is shown.
  std::function<void()> episode;
  int arrivals = 0;
};

}  // namespace lanchuan
