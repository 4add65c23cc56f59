/*
 * Plays the cure at 昆仑派 and the roads that lead on from it. Each row sets her numbers and the
 * result of the one battle, enters the scene, waits for the first choice and gives its answers;
 * flag, silver, fame, chivalry, karma and place are then compared.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// The healing plays longer than one pause of the reading.
StoryRig& to_the_choice(StoryRig& game) {
  // Stops at the first choice, and after five pauses at the latest, so a story that never puts one
  // cannot loop here for ever.
  for (int pause = 0; pause < 5 && !game.shows("v_dialogue/选项_1"); ++pause) play_on(game);
  return game;
}

TEST(Kunlun, TheCureAndWhatFollowsIt) {
  struct Case {
    const char* road;
    std::vector<int> options;
    战斗结果 fight;
    std::int64_t fortune;
    int flag;
    std::int64_t fame, chivalry, karma;
    const char* next;
  };
  // Fame starts at 100 and gains 35 on every road; killing adds 200 more and sparing 50, hence 335
  // and 185. After a lost battle fortune decides: 80 still leads to the valley, 79 ends the game.
  for (const Case& c : {
           Case{"flee", {2}, 战斗结果::胜利, 50, 1, 135, 50, 0, "剧情_主地图"},
           {"kill", {1, 1}, 战斗结果::胜利, 50, 2, 335, 35, 2, "剧情_主地图"},
           {"spare", {1, 2}, 战斗结果::胜利, 50, 1, 185, 55, 0, "剧情_主地图"},
           {"fall", {1}, 战斗结果::失败, 80, 1, 135, 50, 0, "剧情_昆仑仙境_救猿"},
           {"fall", {1}, 战斗结果::失败, 100, 1, 135, 50, 0, "剧情_昆仑仙境_救猿"},
           {"die", {1}, 战斗结果::失败, 79, 1, 135, 50, 0, ""},
       }) {
    StoryRig game;
    game.stand_in({"剧情_主地图", "剧情_昆仑仙境_救猿"});
    主角().set(属性::声望, 100);
    主角().set(属性::侠义, 50);
    主角().set(属性::杀孽, 0);
    主角().set(属性::银两, 0);
    主角().set(属性::福缘, c.fortune);
    game.fix_battle(战斗_昆仑_何太冲, c.fight);
    game.enter(剧情_昆仑派);
    to_the_choice(game);
    for (int option : c.options) play_on(game.pick(option));
    const std::string why = std::string(c.road) + " " + std::to_string(c.fortune);
    EXPECT_EQ(flag_value(flag::昆仑派), c.flag) << why;
    // From 0 to 200 on every road, even the one that ends the game.
    EXPECT_EQ(主角().银两(), 200) << why;
    EXPECT_EQ(主角().声望(), c.fame) << why;
    EXPECT_EQ(主角().侠义(), c.chivalry) << why;
    EXPECT_EQ(主角().杀孽(), c.karma) << why;
    // An empty name marks the road with no next place, where the game-over screen is expected.
    if (*c.next)
      EXPECT_EQ(game.arrived_at(), c.next) << why;
    else
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << why;
  }
}

}  // namespace
}  // namespace lanchuan
