/*
 * Follows one chain of errands whose whole progress is the number in flag::左冷禅. The first test
 * sets that number directly and holds one conversation per row, the second checks which opening
 * line he chooses, and the third plays the chain from its start without setting the flag. The
 * flags and attributes of other places, such as 衡山 and 越女剑, are inputs here, because what she did
 * there changes what he says or which step comes next.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(SongshanHall, EachWordWith左冷禅MovesTheChainOnByOneStepAtMost) {
  struct Case {
    int stage, 衡山;
    int option;  // 0 where no choice is put to her
    int stage_after;
    std::int64_t silver_after;  // from 100
    bool token, learns;
  };
  // Most rows either move one stage on or wait. Stages 2, 5, 8, 11 and 12 wait because their next
  // step is played in another place. Stage 1 branches: with 衡山 at 0 it goes to 2, but once that
  // flag is 1 or 3 the ceremony is past and it jumps to 5. Stage 6 pays 500, so 100 becomes 600.
  for (const Case& c : {Case{0, 0, 0, 1, 100, true, false}, {0, 1, 0, 1, 100, true, false},
                        {1, 0, 0, 2, 100, false, false},    {1, 1, 0, 5, 100, false, false},
                        {1, 3, 0, 5, 100, false, false},    {2, 0, 0, 2, 100, false, false},
                        {3, 1, 0, 4, 100, false, false},    {4, 1, 0, 5, 100, false, false},
                        {5, 1, 0, 5, 100, false, false},    {6, 1, 0, 7, 600, false, false},
                        {7, 1, 0, 8, 100, false, false},    {8, 1, 0, 8, 100, false, false},
                        {9, 1, 0, 10, 100, false, false},   {10, 1, 1, 11, 100, false, false},
                        {10, 1, 2, 12, 100, false, false},  {11, 1, 0, 11, 100, false, false},
                        {12, 1, 0, 12, 100, false, false},  {13, 1, 0, 14, 100, false, true},
                        {14, 1, 0, 14, 100, false, false},  {15, 1, 0, 15, 100, false, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "stage " << c.stage << ", 衡山 " << c.衡山 << ", option " << c.option);
    StoryRig game;
    set_flag(flag::左冷禅, c.stage);
    set_flag(flag::衡山, c.衡山);
    主角().set(属性::银两, 100);
    game.enter(剧情_嵩山派).click("左冷禅");
    game.read_on();
    // read_on stops at a choice without answering it, so this must be asked before pick. Rows with
    // option 0 check that no choice appears.
    EXPECT_EQ(asks_to_choose(game), c.option != 0);
    if (c.option) game.pick(c.option).read_on();
    EXPECT_EQ(flag_value(flag::左冷禅), c.stage_after);
    EXPECT_EQ(主角().银两(), c.silver_after);
    EXPECT_EQ(has(item::五岳令), c.token);
    EXPECT_EQ(knows(style::寒冰真气), c.learns);
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

// The bamboo lane of 襄阳 may come before the hall: there she saw 封不平 at his side, and may have
// beaten them both.
TEST(SongshanHall, 左冷禅SpeaksOfTheLaneOnlyIfSheHasBeenThere) {
  struct Case {
    int stage;
    std::int64_t lane;  // 1: still to come, 0: walked past, 2: won
    const char* said;
    const char* not_said;
  };
  // At stage 0 only a win in the lane, 2, changes his line; 0 and 1 sound alike. At stage 4 having
  // walked past, 0, is already enough, and only 1 gets the other line.
  for (const Case& c : {Case{0, 1, "沸沸扬扬", "绿竹巷"},
                        {0, 0, "沸沸扬扬", "绿竹巷"},
                        {0, 2, "绿竹巷里坏老夫好事", "沸沸扬扬"},
                        {4, 1, "传人流落在外", "绿竹巷"},
                        {4, 0, "你在襄阳绿竹巷见过", "流落在外"},
                        {4, 2, "你在襄阳绿竹巷见过", "流落在外"}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", lane " << c.lane);
    StoryRig game;
    set_flag(flag::左冷禅, c.stage);
    set_flag(flag::衡山, 1);
    主角().set(属性::越女剑, c.lane);
    // Stops at the first line. read_on would click it away before it could be read.
    game.enter(剧情_嵩山派).click("左冷禅").run_until_shown("v_dialogue");
    const std::string first = game.text("v_dialogue");
    EXPECT_NE(first.find(c.said), std::string::npos) << first;
    EXPECT_EQ(first.find(c.not_said), std::string::npos) << first;
  }
}

// The chain from its first step to its end, by the nun's errand taken or refused: every step
// outside the hall is played in its own place, with the battle there won.
TEST(SongshanChain, RunsFromTheTokenToItsEndByEitherRoadThroughTheOtherPlaces) {
  struct Road {
    int option, errand, settled;
    const char* fight;
    std::int64_t 侠义;
    bool learns;
  };
  // Option 1 sets stage 11, is settled as 13 and costs 10 of her 50 侠义, but a last talk then
  // teaches the art. Option 2 sets 12, settles straight to 14 and gains 10, with no art.
  for (const Road& road : {Road{1, 11, 13, "战斗_铸剑谷_定逸", 40, true},
                           {2, 12, 14, "战斗_铸剑谷_杀手", 60, false}}) {
    SCOPED_TRACE(testing::Message() << "option " << road.option);
    StoryRig game;
    game.fix_battle(战斗_主地图_封不平, 战斗结果::胜利);
    game.fix_battle(战斗_铸剑谷_定逸, 战斗结果::胜利);
    game.fix_battle(战斗_铸剑谷_杀手, 战斗结果::胜利);
    // His pay of 500 brings this to 1000, and the whole sum is gone after 玉机子 in 襄阳, so the later
    // checks expect 1000 and then 0.
    主角().set(属性::银两, 500);
    主角().set(属性::侠义, 50);

    // The first talk gives the token, 0 to 1, and the second sends her to 衡阳, 1 to 2, since 衡山 is
    // still 0.
    game.enter(剧情_嵩山派).click("左冷禅");
    read_through(game).click("左冷禅");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 2);
    EXPECT_TRUE(has(item::五岳令));

    // To the ceremony in 衡阳, as the league's envoy.
    travel_to(game, "衡阳城").click("刘府");
    read_through(game).click("衡山弟子");
    play_on(game);
    EXPECT_EQ(flag_value(flag::衡山), 1);
    EXPECT_EQ(flag_value(flag::左冷禅), 3);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");

    travel_to(game, "嵩山派").click("左冷禅");
    read_through(game).click("左冷禅");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 5);

    // The fight with 封不平 comes on the way there and moves 5 to 6.
    travel_to(game, "华山派");
    EXPECT_EQ(game.fought["战斗_主地图_封不平"], 1);
    EXPECT_EQ(flag_value(flag::左冷禅), 6);

    game.click("嵩山派");
    read_through(game).click("左冷禅");
    read_through(game).click("左冷禅");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 8);
    EXPECT_EQ(主角().银两(), 1000);

    travel_to(game, "襄阳城").click("妓院");
    read_through(game).click("玉机子");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 9);
    EXPECT_EQ(主角().银两(), 0);

    game.click("离开");
    travel_to(game, "嵩山派").click("左冷禅");
    read_through(game).click("左冷禅");
    read_through(game).pick(road.option);
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), road.errand);
    // Accepting the errand is not enough: the art comes only when she reports back at stage 13.
    EXPECT_FALSE(knows(style::寒冰真气));

    travel_to(game, "铸剑谷");
    EXPECT_EQ(game.fought[road.fight], 1);
    EXPECT_EQ(flag_value(flag::左冷禅), road.settled);
    EXPECT_EQ(主角().侠义(), road.侠义);

    travel_to(game, "嵩山派").click("左冷禅");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 14);
    EXPECT_EQ(knows(style::寒冰真气), road.learns);
    // Both roads now stand at 14, and one more talk must leave it there.
    game.click("左冷禅");
    read_through(game);
    EXPECT_EQ(flag_value(flag::左冷禅), 14);
  }
}

}  // namespace
}  // namespace lanchuan
