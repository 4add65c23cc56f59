#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(JuxianGate, TheGatekeeperAdmitsOnlyTheInvited) {
  for (const auto& [invited, next] :
       {std::pair{true, "剧情_聚贤庄_乔峰"}, {false, "剧情_主地图"}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图", "剧情_聚贤庄_乔峰"});
    set_flag(flag::乔峰, 0);
    Item(item::聚贤庄请帖).set_数量(invited ? 1 : 0);
    game.enter(剧情_聚贤庄).click("游驹").run_for(100);
    play_on(game);
    if (!invited) game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), next) << invited;
  }
}

TEST(JuxianGate, AfterTheGatheringNoGatekeeperStands) {
  StoryRig game;
  game.stand_in({"剧情_主地图"});
  set_flag(flag::乔峰, 2);
  game.enter(剧情_聚贤庄);
  play_on(game);
  EXPECT_FALSE(game.shows("游驹"));
  game.click("离开").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_主地图");
}

TEST(JuxianGathering, EachSideFightsItsOwnBattles) {
  struct Case {
    int option, flag;
    std::vector<const char*> fights;
  };
  for (const Case& c :
       {Case{1, 2, {"战斗_聚贤庄_乔峰"}},
        {2,
         1,
         {"战斗_聚贤庄_杀手", "战斗_聚贤庄_何太冲", "战斗_聚贤庄_岳不群", "战斗_聚贤庄_灭绝"}}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    set_flag(flag::乔峰, 0);
    Item(item::聚贤庄请帖).set_数量(1);
    for (const char* fight : c.fights) game.fix_battle(fight, 战斗结果::胜利);
    game.enter(剧情_聚贤庄_乔峰);
    play_on(game);
    play_on(game.pick(c.option));
    EXPECT_EQ(flag_value(flag::乔峰), c.flag);
    EXPECT_EQ(game.fought.size(), c.fights.size());
    for (const char* fight : c.fights) EXPECT_EQ(game.fought[fight], 1) << fight;
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
    EXPECT_EQ(Item(item::聚贤庄请帖).数量(), 1);
  }
}

TEST(JuxianGathering, ALossOnHisSideEndsTheGame) {
  StoryRig game;
  set_flag(flag::乔峰, 0);
  game.fix_battle("战斗_聚贤庄_杀手", 战斗结果::胜利);
  game.fix_battle("战斗_聚贤庄_何太冲", 战斗结果::失败);
  game.enter(剧情_聚贤庄_乔峰);
  play_on(game);
  play_on(game.pick(2));
  EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over"));
  EXPECT_EQ(game.fought.count("战斗_聚贤庄_岳不群"), 0u);
}

}  // namespace
}  // namespace lanchuan
