/*
 * Plays the story of the cliff, from joining the sect to ruling it, and the separate road that the
 * token opens. OnTheCliff sets the stage flag and enters the scenario; a test then fixes the
 * outcomes of battles and draws, talks to someone, picks options and looks at the stage, her title
 * and her record. Outcomes must be fixed before the talk or choice that leads to them, because one
 * conversation can run through several fights. The stage flag carries the plot and decides who is
 * present.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// Stage 0 is before joining, 1 a recruit, 2 the head of a hall, 3 left guardian after a lost
// trial, 4 deputy leader after a won one, 5 ruler of the sect. Stage 6 is reached from 0 by the
// token.
int cliff_stage() { return flag_value(flag::黑木崖); }

// A game on the cliff at a stage, with the places it leads to standing in.
struct OnTheCliff {
  // The flag and the token are set before entering, since the scenario goes by them when it puts
  // people on the scene. The main map is stood in for, so that leaving ends in a place the test
  // can name.
  explicit OnTheCliff(int stage, bool token = false) {
    game.stand_in({"剧情_主地图"});
    游戏数据().set_允许剧本事件(true);
    set_flag(flag::黑木崖, stage);
    Item(item::黑木令).set_数量(token ? 1 : 0);
    game.enter(剧情_黑木崖);
    game.run_for(100);
  }
  StoryRig& pick(int option) { return play_on(game.pick(option)); }
  // True when the story has ended in the game over screen, which is waited for until its restart
  // button shows.
  bool over() { return game.run_until_shown("重新开始").shows("v_game_over"); }
  std::string leaves() {
    game.click("离开").run_for(100);
    return game.arrived_at();
  }

  StoryRig game;
};

TEST(BlackCliff, TheCareerFromRecruitToRuler) {
  // The figures are set after entering, so that the changes below come from the oath: 声望 goes from
  // 100 to 150 and 侠义 from 50 to 25.
  OnTheCliff cliff(0);
  主角().set(属性::声望, 100);
  主角().set(属性::侠义, 50);
  主角().set(属性::杀孽, 0);
  主角().set(属性::等级, 29);
  talk_to(cliff.game, "风雷堂主");
  cliff.pick(1);
  EXPECT_EQ(cliff_stage(), 1);
  EXPECT_EQ(主角().门派(), "日月教");
  EXPECT_EQ(主角().称号(), "日月教教徒");
  EXPECT_EQ(主角().声望(), 150);
  EXPECT_EQ(主角().侠义(), 25);
  EXPECT_TRUE(knows(style::铁掌));

  // One level short, then exactly enough: promotion needs 铁掌 at level 10, and talking too early
  // costs nothing.
  Style(style::铁掌).set_等级(9);
  talk_to(cliff.game, "风雷堂主");
  EXPECT_EQ(cliff_stage(), 1) << "level 9 is not enough";
  Style(style::铁掌).set_等级(10);
  talk_to(cliff.game, "风雷堂主");
  EXPECT_EQ(cliff_stage(), 2);
  EXPECT_EQ(主角().称号(), "惊涛堂堂主");
  EXPECT_TRUE(cliff.game.shows("向问天"));
  EXPECT_FALSE(cliff.game.shows("风雷堂主"));

  talk_to(cliff.game, "向问天");
  EXPECT_EQ(cliff_stage(), 2) << "level 29 is not enough";
  EXPECT_EQ(cliff.game.fought["战斗_黑木崖_任我行1"], 0);
  主角().set(属性::等级, 30);
  // Winning this trial leads straight from 2 to 4; stage 3 is for those who lose it.
  cliff.game.fix_battle(战斗_黑木崖_任我行1, 战斗结果::胜利);
  talk_to(cliff.game, "向问天");
  EXPECT_EQ(cliff_stage(), 4);
  EXPECT_EQ(主角().称号(), "神教副教主");
  EXPECT_EQ(Item(item::葵花宝典).数量(), 1);
  EXPECT_TRUE(cliff.game.shows("任我行"));
  EXPECT_TRUE(cliff.game.shows("休息"));

  // The mutiny is two fights in a row within one talk, first the guardian and then the leader.
  // Each victory adds one to 杀孽, which makes the 2 expected below.
  cliff.game.fix_battle(战斗_黑木崖_向问天, 战斗结果::胜利);
  cliff.game.fix_battle(战斗_黑木崖_任我行3, 战斗结果::胜利);
  // The draw of 2 makes the leader's talk lead to the mutiny; without it the second pick would
  // have nothing to answer.
  cliff.game.fix_draws({2});
  talk_to(cliff.game, "任我行");
  cliff.pick(1);
  cliff.pick(2);
  EXPECT_EQ(cliff_stage(), 5);
  EXPECT_EQ(主角().称号(), "东方不败");
  EXPECT_EQ(主角().门派(), "日月教");
  EXPECT_EQ(主角().杀孽(), 2);
  EXPECT_FALSE(cliff.game.shows("任我行"));
  EXPECT_TRUE(cliff.game.shows("风雷堂主"));

  talk_to(cliff.game, "风雷堂主");
  EXPECT_EQ(cliff_stage(), 5) << "homage changes nothing";
  EXPECT_EQ(cliff.leaves(), "剧情_主地图");
}

TEST(BlackCliff, RefusingTheOathChangesNothing) {
  OnTheCliff cliff(0);
  talk_to(cliff.game, "风雷堂主");
  cliff.pick(2);
  EXPECT_EQ(cliff_stage(), 0);
  EXPECT_EQ(主角().门派(), "无门派");
  EXPECT_FALSE(knows(style::铁掌));
}

TEST(BlackCliff, LosingTheTrialMakesHerLeftGuardianAndTheGameGoesOn) {
  OnTheCliff cliff(2);
  主角().set(属性::等级, 50);
  // Her level is well above the 30 required, so the trial does take place. Losing it still raises
  // her stage, but brings no manual and no game over.
  cliff.game.fix_battle(战斗_黑木崖_任我行1, 战斗结果::失败);
  talk_to(cliff.game, "向问天");
  EXPECT_EQ(cliff_stage(), 3);
  EXPECT_EQ(主角().称号(), "护法左使");
  EXPECT_EQ(Item(item::葵花宝典).数量(), 0);
  EXPECT_FALSE(cliff.game.shows("重新开始"));
  EXPECT_TRUE(cliff.game.shows("任我行"));
}

// Only the draw of 2 offers the mutiny; sparring and bowing out change nothing, win or lose.
TEST(BlackCliff, SparringWithTheLeaderNeverChangesHerStage) {
  struct Case {
    int stage;
    std::vector<int> picks;
    std::int64_t draw;  // 0: none is drawn
    战斗结果 bout;
    int bouts;
  };
  // In turn: bowing out before anything is drawn, a bout won, a bout lost, and the mutiny offered
  // but declined with option 1, which leads to no fight at all.
  for (const Case& c : {Case{3, {2}, 0, 战斗结果::胜利, 0},
                        {4, {1}, 1, 战斗结果::胜利, 1},
                        {3, {1}, 9, 战斗结果::失败, 1},
                        {4, {1, 1}, 2, 战斗结果::胜利, 0}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", draw " << c.draw);
    OnTheCliff cliff(c.stage);
    Item(item::葵花宝典).set_数量(1);
    cliff.game.fix_battle(战斗_黑木崖_任我行2, c.bout);
    // With 0 nothing is fixed, as bowing out asks for no draw.
    if (c.draw) cliff.game.fix_draws({c.draw});
    talk_to(cliff.game, "任我行");
    for (int option : c.picks) cliff.pick(option);
    EXPECT_EQ(cliff.game.fought["战斗_黑木崖_任我行2"], c.bouts);
    EXPECT_EQ(cliff.game.fought["战斗_黑木崖_向问天"], 0);
    EXPECT_EQ(cliff_stage(), c.stage);
    EXPECT_FALSE(cliff.game.shows("重新开始"));
    EXPECT_TRUE(cliff.game.shows("任我行"));
  }
}

TEST(BlackCliff, TheMutinyFromEitherStageAndItsLosses) {
  using enum 战斗结果;
  struct Case {
    int stage;
    战斗结果 guardian, leader;
    int stage_after;
    std::int64_t killings;
  };
  // In the second case the leader's outcome is never used, since losing to the guardian ends the
  // game with 杀孽 still 0. In the third the guardian has fallen, which leaves 1. A lost mutiny
  // keeps the stage as it was.
  for (const Case& c : {Case{3, 胜利, 胜利, 5, 2}, {4, 失败, 胜利, 4, 0}, {3, 胜利, 失败, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << "from stage " << c.stage);
    OnTheCliff cliff(c.stage);
    Item(item::葵花宝典).set_数量(1);
    主角().set(属性::杀孽, 0);
    cliff.game.fix_battle(战斗_黑木崖_向问天, c.guardian);
    cliff.game.fix_battle(战斗_黑木崖_任我行3, c.leader);
    cliff.game.fix_draws({2});
    talk_to(cliff.game, "任我行");
    cliff.pick(1);
    cliff.pick(2);
    EXPECT_EQ(cliff_stage(), c.stage_after);
    EXPECT_EQ(主角().杀孽(), c.killings);
    EXPECT_EQ(Item(item::葵花宝典).数量(), 1) << "the manual stays with her";
    if (c.stage_after == 5) {
      EXPECT_EQ(主角().称号(), "东方不败");
      EXPECT_EQ(cliff.leaves(), "剧情_主地图");
    } else {
      EXPECT_TRUE(cliff.over());
    }
  }
}

TEST(BlackCliff, TheTokenRoadOpensOnlyBeforeJoining) {
  using enum 战斗结果;
  struct Case {
    std::vector<战斗结果> fights;  // 杨莲亭, then 东方不败
    int stage_after;
    std::int64_t killings;
  };
  // Losing the first fight ends the game before the second, so that case lists one outcome. Two
  // victories lead to stage 6 and 杀孽 2, while her sect and title stay those of an outsider.
  for (const Case& c : {Case{{失败}, 0, 0}, {{胜利, 失败}, 0, 1}, {{胜利, 胜利}, 6, 2}}) {
    SCOPED_TRACE(testing::Message() << c.fights.size() << " fights");
    OnTheCliff cliff(0, true);
    主角().set(属性::杀孽, 0);
    cliff.game.fix_battle(战斗_黑木崖_杨莲亭, c.fights[0]);
    if (c.fights.size() > 1) cliff.game.fix_battle(战斗_黑木崖_东方不败, c.fights[1]);
    talk_to(cliff.game, "风雷堂主");
    EXPECT_FALSE(asks_to_choose(cliff.game)) << "no recruitment";
    EXPECT_EQ(cliff_stage(), c.stage_after);
    EXPECT_EQ(主角().杀孽(), c.killings);
    EXPECT_EQ(主角().门派(), "无门派");
    EXPECT_EQ(主角().称号(), "江湖小混混");
    EXPECT_EQ(Item(item::黑木令).数量(), 1) << "the token is only shown";
    if (c.stage_after == 6) {
      EXPECT_TRUE(cliff.game.shows("主界面"));
      EXPECT_FALSE(cliff.game.shows("东方不败"));
      EXPECT_EQ(cliff.leaves(), "剧情_主地图");
    } else {
      EXPECT_TRUE(cliff.over());
    }
  }

  // Once she has joined, the token is ignored: the same man promotes her for 铁掌 at level 10, and
  // the first fight of the token road does not take place.
  OnTheCliff member(1, true);
  Style(style::铁掌).set_等级(10);
  talk_to(member.game, "风雷堂主");
  EXPECT_EQ(member.game.fought["战斗_黑木崖_杨莲亭"], 0);
  EXPECT_EQ(cliff_stage(), 2);
}

TEST(BlackCliff, TheEmptyGateRemarksOnlyWhenEventsMayPlay) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "just loaded" : "walked in");
    // OnTheCliff would allow events every time, so the game is set up by hand here.
    StoryRig game;
    set_flag(flag::黑木崖, 6);
    游戏数据().set_允许剧本事件(!loaded);
    game.enter(剧情_黑木崖).run_for(100);
    EXPECT_EQ(game.shows("v_dialogue"), !loaded);
    // Closes the remark if there was one, so that the empty gate is looked at in both cases.
    game.read_on();
    EXPECT_FALSE(game.shows("风雷堂主"));
    EXPECT_FALSE(game.shows("休息"));
  }
}

}  // namespace
}  // namespace lanchuan
