/*
 * Plays the inn and its upper floor as a player would: a fresh StoryRig enters a scene, clicks a
 * figure and answers the choices by number. Flags, silver and items are set after the rig is built
 * and before the scene is entered, since the talk branches on them. play_on() carries the story to
 * the next choice or to its end, and the outcome is then read from the heroine, the flags, the
 * battles fought and the place arrived at.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// Tired, so that a night's rest shows.
void wear_her_out() {
  // The cap is set as well as life, because rested() compares with exactly 200: a night takes her
  // from 20 to 200, and without one she stays below it.
  主角().set(属性::生命上限, 200);
  主角().set(属性::生命, 20);
}
// Tells something only after wear_her_out(), which sets the cap this number repeats.
bool rested() { return 主角().生命() == 200; }

// The options are picked in order, one for each choice put to her, so a row with two options
// expects a second choice after the first answer.
TEST(Inn, TheRoomIsFreeDuringTheCeremonyOrForAGreatHeroAndThirtyTaelsElse) {
  struct Case {
    int 衡山;
    std::int64_t renown, silver;
    std::vector<int> options;
    std::int64_t silver_after;
    bool rests;
  };
  // The rows stand on both sides of each limit. Renown 800 rests for nothing where 799 pays; 30
  // silver falls to 0 for the bed, while 29 buys none, stays 29 and brings up a second choice.
  // With 衡山 at 0 the room is free even without renown or silver.
  for (const Case& c : {Case{0, 0, 0, {1}, 0, true},
                        {0, 0, 50, {2}, 50, false},
                        {1, 800, 0, {1}, 0, true},
                        {3, 800, 10, {2}, 10, false},
                        {1, 799, 30, {1}, 0, true},
                        {1, 799, 30, {2}, 30, false},
                        {1, 799, 29, {1, 1}, 29, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "衡山 " << c.衡山 << ", 声望 " << c.renown << ", 银两 " << c.silver);
    StoryRig game;
    通用_设置全局标记(Flag(flag::衡山), c.衡山);
    主角().set(属性::声望, c.renown);
    主角().set(属性::银两, c.silver);
    wear_her_out();
    game.enter(剧情_衡阳客栈).click("店小二");
    for (const int option : c.options) play_on(game).pick(option);
    play_on(game);
    // Fails if the talk puts one more choice than the row has answers for.
    EXPECT_FALSE(asks_to_choose(game));
    EXPECT_EQ(主角().银两(), c.silver_after);
    EXPECT_EQ(rested(), c.rests);
    EXPECT_EQ(主角().侠义(), 50);
    EXPECT_EQ(game.fought["战斗_衡阳_打手"], 0);
  }
}

TEST(Inn, AWaiterTaughtALessonCallsHisThugsAndLosingToThemEndsTheGame) {
  for (const 战斗结果 result : {战斗结果::胜利, 战斗结果::失败}) {
    const bool won = result == 战斗结果::胜利;
    SCOPED_TRACE(won ? "won" : "lost");
    StoryRig game;
    通用_设置全局标记(Flag(flag::衡山), 1);
    // One tael short of the price, which opens the second choice; its option 2 starts the battle.
    主角().set(属性::银两, 29);
    wear_her_out();
    game.fix_battle(战斗_衡阳_打手, result);
    game.enter(剧情_衡阳客栈).click("店小二");
    play_on(game).pick(1);
    play_on(game).pick(2);
    play_on(game);
    EXPECT_EQ(game.fought["战斗_衡阳_打手"], 1);
    // Teaching him the lesson costs 5 of the 50 chivalry, whether she wins or loses.
    EXPECT_EQ(主角().侠义(), 45);
    // A win adds 100 to the 29 she could not pay with and gives her the night as well; a loss
    // leaves the purse alone.
    EXPECT_EQ(主角().银两(), won ? 129 : 29);
    if (won) {
      EXPECT_TRUE(rested());
      EXPECT_FALSE(game.shows("v_game_over"));
      game.click("离开").run_for(100);
      EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
    } else {
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over"));
    }
  }
}

TEST(Inn, TheDrinkerTalksAndTheStairsAndDoorLeadOn) {
  for (const auto& [command, place] :
       {std::pair{"上楼", "剧情_衡阳客栈二楼"}, {"离开", "剧情_衡阳"}}) {
    StoryRig game;
    game.stand_in({"剧情_衡阳客栈二楼"});
    // Fixed before the click, because the draw made there chooses which of the drinker's lines is
    // spoken.
    game.fix_draws({8});
    game.enter(剧情_衡阳客栈).click("酒客").run_for(300);
    EXPECT_TRUE(game.shows("v_dialogue"));
    game.read_on().click(command).run_for(100);
    EXPECT_EQ(game.arrived_at(), place) << command;
  }
}

// The first of the drinker's lines is the talk of the ceremony, which tells whether it is still to
// come.
TEST(Inn, TheDrinkerSpeaksOfTheCeremonyAsToComeOnlyBeforeItIsHeld) {
  for (const int 衡山 : {0, 1, 3}) {
    SCOPED_TRACE(testing::Message() << "衡山 " << 衡山);
    StoryRig game;
    通用_设置全局标记(Flag(flag::衡山), 衡山);
    game.fix_draws({1});
    game.enter(剧情_衡阳客栈).click("酒客").run_for(300);
    const std::string talk = game.text("v_dialogue");
    EXPECT_NE(talk.find("金盆洗手"), std::string::npos) << talk;
    // The longer phrase contains the shorter one, so the line above holds for all three values,
    // while this one singles out the wording for a ceremony still ahead, expected at 衡山 0 alone.
    EXPECT_EQ(talk.find("要金盆洗手了") != std::string::npos, 衡山 == 0) << talk;
  }
}

// Sets no flag, whereas the event in the tests below is started by 田伯光 at 1.
TEST(InnUpstairs, TheRoomIsEmptyUnlessSheOnceStoodUpForTheNun) {
  StoryRig game;
  game.enter(剧情_衡阳客栈二楼).run_for(300);
  EXPECT_FALSE(game.shows("v_dialogue"));
  EXPECT_TRUE(game.shows("主界面"));
  game.click("下楼").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_衡阳客栈");
}

TEST(InnUpstairs, HerAnswerToHisSwornFriendshipDecidesTheFlag) {
  struct Case {
    std::vector<int> options;
    int 田伯光;
    std::int64_t chivalry, renown;
  };
  // Chivalry starts at 50. Answers 1, 1 add 5 and set 田伯光 to 2; after 1, 2 the flag becomes 5, and
  // the third answer either takes 15 chivalry for 50 renown or adds 5 chivalry with no renown.
  for (const Case& c : {Case{{1, 1}, 2, 55, 0}, {{1, 2, 1}, 5, 35, 50}, {{1, 2, 2}, 5, 55, 0}}) {
    SCOPED_TRACE(testing::Message() << "answers " << c.options.size() << ", " << c.options[1]);
    StoryRig game;
    通用_设置全局标记(Flag(flag::田伯光), 1);
    // One is held beforehand, so that the 4 expected below shows three added to her stock and not
    // a count written over it.
    Item(item::九转熊蛇丸).set_数量(1);
    game.enter(剧情_衡阳客栈二楼);
    for (const int option : c.options) {
      play_on(game);
      EXPECT_FALSE(game.shows("主界面")) << "no saving while it plays";
      game.pick(option);
    }
    play_on(game);
    EXPECT_EQ(flag_value(flag::田伯光), c.田伯光);
    EXPECT_EQ(flag_value(flag::仪琳), 2);
    EXPECT_EQ(主角().侠义(), c.chivalry);
    EXPECT_EQ(主角().声望(), c.renown);
    EXPECT_EQ(Item(item::九转熊蛇丸).数量(), 4);
    EXPECT_TRUE(game.shows("主界面"));
    game.click("下楼").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳客栈");
  }
}

TEST(InnUpstairs, KeepingOutOfItLeavesTheEventForTheNextVisit) {
  StoryRig game;
  game.stand_in({"剧情_衡阳客栈"});
  通用_设置全局标记(Flag(flag::田伯光), 1);
  game.enter(剧情_衡阳客栈二楼);
  play_on(game).pick(2);
  // Nothing clicks 下楼 here: after option 2 the story itself takes her down. 田伯光 stays at 1, which
  // is the value that starts the event, so it can play again.
  play_on(game).run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_衡阳客栈");
  EXPECT_EQ(flag_value(flag::田伯光), 1);
  EXPECT_EQ(flag_value(flag::仪琳), 0);
  EXPECT_EQ(Item(item::九转熊蛇丸).数量(), 0);
}

}  // namespace
}  // namespace lanchuan
