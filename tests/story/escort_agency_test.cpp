/*
 * Follows the errand flag of 林平之 through his talks at 剧情_福威镖局 and through the places that move it
 * on. Talking to him takes the flag from 0 to 1, from 2 to 3 and from 4 to 5; the steps from 1 to
 * 2 and from 3 to 4 are made at 破庙 and 青城派. The first test sets each stage directly, and the last
 * one earns them in order over the world map.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(EscortAgency, EachWordWith林平之MovesHisErrandOnOnlyWhereSheBringsNews) {
  struct Case {
    int errand;
    bool manual_held;
    int after_one, after_two;
    std::int64_t manuals;
  };
  // Each row talks twice in one visit, and the second talk must not advance the flag again. From 4
  // she receives the manual, but a copy already held keeps the count at 1. At 5 it is not handed
  // out again, so a count of 0 stays 0.
  for (const Case& c : {Case{0, false, 1, 1, 0},
                        {1, false, 1, 1, 0},
                        {2, false, 3, 3, 0},
                        {3, false, 3, 3, 0},
                        {4, false, 5, 5, 1},
                        {4, true, 5, 5, 1},
                        {5, false, 5, 5, 0},
                        {9, false, 9, 9, 0}}) {
    SCOPED_TRACE(testing::Message() << "errand " << c.errand << ", held " << c.manual_held);
    StoryRig game;
    set_flag(flag::林平之, c.errand);
    Item(item::公公剑谱).set_数量(c.manual_held ? 1 : 0);
    game.enter(剧情_福威镖局);
    talk_to(game, "林平之");
    EXPECT_EQ(flag_value(flag::林平之), c.after_one);
    EXPECT_FALSE(game.shows("v_notification/提示框"));
    talk_to(game, "林平之");
    EXPECT_EQ(flag_value(flag::林平之), c.after_two);
    EXPECT_EQ(Item(item::公公剑谱).数量(), c.manuals);
    game.click("离开");
    EXPECT_EQ(ends_at(game), "剧情_主地图");
  }
}

// What he did after her report takes time: told in this visit, he can only set out; on the next one
// he has done it.
TEST(EscortAgency, HisRevengeIsToldOnlyOnAVisitAfterHerReport) {
  StoryRig game;
  set_flag(flag::林平之, 2);
  talk_to(game.enter(剧情_福威镖局), "林平之");
  // Only 300 ms pass, so his words are still on screen to be searched; play_on then finishes the
  // talk before she travels.
  game.click("林平之").run_for(300);
  EXPECT_EQ(game.text("v_dialogue").find("木高峰那驼子，已经死在"), std::string::npos)
      << game.text("v_dialogue");
  play_on(game);

  travel_to(game, "福威镖局").click("林平之").run_for(300);
  EXPECT_NE(game.text("v_dialogue").find("木高峰那驼子，已经死在"), std::string::npos)
      << game.text("v_dialogue");
  EXPECT_EQ(flag_value(flag::林平之), 3);
}

// The agency, the ruined temple and 青城 in turn over the world map, each played in its own place.
TEST(EscortAgency, TheErrandRunsThroughTheTempleAndQingchengToTheManual) {
  StoryRig game;
  游戏数据().set_允许剧本事件(true);
  game.fix_battle(战斗_破庙_木高峰, 战斗结果::胜利);
  game.fix_battle(战斗_青城_弟子, 战斗结果::胜利);
  game.fix_battle(战斗_青城_余沧海, 战斗结果::胜利);

  talk_to(game.enter(剧情_福威镖局), "林平之");
  EXPECT_EQ(flag_value(flag::林平之), 1);

  play_on(travel_to(game, "破庙").pick(1));
  EXPECT_EQ(flag_value(flag::林平之), 2);

  talk_to(travel_to(game, "福威镖局"), "林平之");
  EXPECT_EQ(flag_value(flag::林平之), 3);

  play_on(travel_to(game, "青城派"));
  play_on(game.pick(1));
  EXPECT_EQ(game.fought["战斗_青城_余沧海"], 1);
  EXPECT_EQ(flag_value(flag::林平之), 4);

  read_through(game).click("福威镖局");
  talk_to(read_through(game), "林平之");
  EXPECT_EQ(flag_value(flag::林平之), 5);
  EXPECT_TRUE(has(item::公公剑谱));
}

}  // namespace
}  // namespace lanchuan
