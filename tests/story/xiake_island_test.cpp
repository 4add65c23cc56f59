/*
 * Plays the island's scenes by stage: at 1 the banquet judges her chivalry, at 2 the master offers
 * bouts or study, and grasping the art moves her to 3. The fixture enters the island as it is
 * built, and its helpers click or pick and then play on to the next choice or the end. Battle
 * results, insight and points may still be set after that, since they matter only once the master
 * is clicked.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A game on the island at a stage of the flag, with the map standing in.
struct OnTheIsland {
  // Stage and chivalry are parameters because they must be in place before the scene is entered.
  // The default of 60 lies above the banquet's bound of 50.
  explicit OnTheIsland(int stage, std::int64_t chivalry = 60) {
    game.stand_in({"剧情_主地图"});
    set_flag(flag::侠客岛, stage);
    主角().set(属性::侠义, chivalry);
    game.enter(剧情_侠客岛).run_for(100);
  }
  StoryRig& master() {
    game.click("侠客岛主");
    return play_on(game);
  }
  StoryRig& pick(int option) { return play_on(game.pick(option)); }
  StoryRig& leave() {
    game.click("离开");
    return play_on(game);
  }
  bool over() { return game.run_until_shown("重新开始").shows("v_game_over"); }

  StoryRig game;
};

TEST(XiakeIsland, TheBanquetWelcomesTheChivalrousAndFightsTheRest) {
  struct Case {
    std::int64_t chivalry;
    bool guest;
  };
  // 50 is the first chivalry that makes her a guest. At 49 she has to fight, and winning still
  // brings the porridge and stage 2 but puts her back on the map.
  for (const Case& c : {Case{49, false}, {50, true}, {100, true}, {200, true}}) {
    OnTheIsland island(1, c.chivalry);
    island.game.fix_battle(战斗_侠客岛_岛主1, 战斗结果::胜利);
    EXPECT_FALSE(island.game.shows("离开"));
    island.master();
    EXPECT_EQ(flag_value(flag::侠客岛), 2) << c.chivalry;
    EXPECT_EQ(Item(item::腊八粥).数量(), 2);
    EXPECT_EQ(island.game.fought["战斗_侠客岛_岛主1"], c.guest ? 0 : 1) << c.chivalry;
    EXPECT_EQ(island.game.arrived_at(), c.guest ? "剧情_侠客岛" : "剧情_主地图") << c.chivalry;
    if (c.guest) {
      EXPECT_TRUE(island.game.shows("休息"));
      island.leave();
      // Leaving asks for confirmation: 2 keeps her on the island, 1 takes her to the map.
      island.pick(2);
      EXPECT_EQ(island.game.arrived_at(), "剧情_侠客岛");
      island.leave();
      island.pick(1);
      EXPECT_EQ(island.game.arrived_at(), "剧情_主地图");
    }
  }
}

TEST(XiakeIsland, LosingToTheJudgeEndsTheGame) {
  OnTheIsland island(1, 10);
  island.game.fix_battle(战斗_侠客岛_岛主1, 战斗结果::失败);
  island.master();
  EXPECT_TRUE(island.over());
}

TEST(XiakeIsland, BoutsAtEachStrengthChangeNothing) {
  for (const int option : {1, 2, 3}) {
    for (const 战斗结果 result : {战斗结果::胜利, 战斗结果::失败}) {
      OnTheIsland island(2);
      island.game.fix_battle(战斗_侠客岛_岛主2, result);
      island.master();
      // The first choice picks a bout over study, the second its strength: options 1, 2 and 3 pass
      // 0.2, 0.5 and 1.0 to the battle. Losing here does not end the game, unlike the judgement at
      // the banquet.
      island.pick(1);
      island.pick(option);
      EXPECT_DOUBLE_EQ(island.game.fought_with["战斗_侠客岛_岛主2"].as_number(), option == 1 ? 0.2
                                                                                 : option == 2
                                                                                     ? 0.5
                                                                                     : 1.0);
      EXPECT_EQ(flag_value(flag::侠客岛), 2);
      EXPECT_EQ(island.game.arrived_at(), "剧情_侠客岛");
    }
  }
}

TEST(XiakeIsland, StudyCostsByInsight) {
  struct Case {
    std::int64_t insight, points;
    bool grasped;
    std::int64_t points_after;
  };
  // The price rises with insight: nothing at 50, 3 points at 51 and 89, and 5 at 90. It is paid in
  // full or not at all, so 2 points at insight 51 stay 2 and the stage stays 2.
  for (const Case& c : {Case{50, 0, true, 0},
                        {51, 2, false, 2},
                        {51, 3, true, 0},
                        {89, 3, true, 0},
                        {90, 4, false, 4},
                        {90, 5, true, 0}}) {
    OnTheIsland island(2);
    主角().set(属性::悟性, c.insight);
    主角().set(属性::学点, c.points);
    island.master();
    island.pick(2);
    EXPECT_EQ(knows(style::太玄经神功), c.grasped) << c.insight << "/" << c.points;
    EXPECT_EQ(flag_value(flag::侠客岛), c.grasped ? 3 : 2);
    EXPECT_EQ(主角().学点(), c.points_after) << c.insight << "/" << c.points;
    if (c.grasped) {
      island.master();
      EXPECT_FALSE(asks_to_choose(island.game)) << "only the farewell is left";
    }
  }
}

}  // namespace
}  // namespace lanchuan
