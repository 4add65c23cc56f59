/*
 * Follows the yamen from the soldier at its door through the framing and the jail to the storming.
 * The 衙门 flag carries the story: 0 before the framing, 1 after it and 2 once the yamen is stormed.
 * Holding the score at stage 0 is what sets the framing off on entry. Tests prepare flag, items
 * and battle results first, then enter and read on from choice to choice.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

int yamen_stage() { return 通用_获取全局标记(Flag(flag::衙门)); }

// A game that has already been somewhere, so that scenes may play their entry events.
struct AtTheYamen {
  explicit AtTheYamen(int stage, bool holds_the_score = false) {
    game.stand_in({"剧情_襄阳", "剧情_襄阳绿竹巷"});
    游戏数据().set_允许剧本事件(true);
    通用_设置全局标记(Flag(flag::衙门), stage);
    Item(item::笑傲江湖谱).set_数量(holds_the_score ? 1 : 0);
  }
  // The guards answer in turn.
  void fix_guards(std::vector<战斗结果> results) {
    // One counter serves as index and as tally. Asking for more fights than results were listed
    // throws from at(), so an unexpected extra battle cannot pass unnoticed. The routine keeps its
    // own copy of the results but points back to this object.
    GF::api().add(战斗_襄阳_官兵.name(), [this, results](Args) -> Value {
      return static_cast<std::int64_t>(results.at(guards_fought++));
    });
  }
  // Through the lines, and the entrances that play between them, to a choice or the end.
  StoryRig& play_on() {
    // Stops as soon as a choice is up; otherwise it grants 250 of game time and reads again, 40
    // times at most, so a scene that has ended does not hold it forever.
    for (int pause = 0; pause < 40 && !asks_to_choose(game.read_on()); ++pause) game.run_for(250);
    return game;
  }
  bool over() { return game.run_until_shown("重新开始").shows("v_game_over"); }

  StoryRig game;
  std::size_t guards_fought = 0;
};

TEST(Yamen, TheSoldierStandsThereUntilSheCarriesTheScore) {
  AtTheYamen yamen(0);
  StoryRig& game = yamen.game;
  主角().set(属性::银两, 300);
  game.enter(剧情_襄阳衙门);
  // The second visit shows that the soldier's talk repeats without moving the stage or costing
  // silver.
  for (int visit = 0; visit < 2; ++visit) {
    game.click("士兵").run_for(100);
    game.read_on();
  }
  EXPECT_EQ(yamen_stage(), 0);
  EXPECT_EQ(主角().银两(), 300);
  game.click("离开").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
}

TEST(Yamen, CarryingTheScoreSheIsFramedOnEntry) {
  AtTheYamen yamen(0, true);
  yamen.game.enter(剧情_襄阳衙门);
  EXPECT_EQ(yamen.game.arrived_at(), "剧情_蒙冤");
  EXPECT_FALSE(yamen.game.shows("主界面")) << "no saving while she is framed";
}

struct Framing {
  战斗结果 prisoner;
  std::vector<int> picks;  // at 丁典, at the trial, at the bamboo lane
  const char* ends_at;     // none: game over
  std::int64_t score, token, armour;
};

TEST(Framing, EachRoadOutOfTheCellEndsAsItShould) {
  // At 丁典, 2 breaks out and 1 goes on to the trial, where 1 ends the game and 2 leads to the lane.
  // There 1 leaves her with the token and no score, 2 with the score and no token. The armour
  // comes with every road that goes through the trial.
  for (const Framing& c : {Framing{战斗结果::失败, {}, nullptr, 0, 0, 0},
                           {战斗结果::胜利, {2}, "剧情_襄阳", 0, 0, 0},
                           {战斗结果::胜利, {1, 1}, nullptr, 0, 0, 1},
                           {战斗结果::胜利, {1, 2, 1}, "剧情_襄阳绿竹巷", 0, 1, 1},
                           {战斗结果::胜利, {1, 2, 2}, "剧情_襄阳绿竹巷", 1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.picks.size() << " choices, ending at "
                                    << (c.ends_at ? c.ends_at : "game over"));
    AtTheYamen yamen(0, true);
    StoryRig& game = yamen.game;
    主角().set(属性::银两, 5000);
    主角().set(属性::侠义, 60);
    const std::int64_t fame = 主角().声望();
    game.fix_battle(战斗_襄阳_丁典, c.prisoner);
    game.enter(剧情_襄阳衙门);
    yamen.play_on();
    for (std::size_t turn = 0; turn < c.picks.size(); ++turn) {
      game.pick(c.picks[turn]);
      yamen.play_on();
      // After the denial the tune plays before anyone speaks again.
      if (turn == 1 && c.picks[turn] == 2) {
        game.run_for(30500);
        yamen.play_on();
      }
    }
    game.run_for(100);

    EXPECT_EQ(yamen_stage(), 1);
    // The 5000 silver is gone on each road, even the lost fight, so it is taken before the roads
    // part.
    EXPECT_EQ(主角().银两(), 0);
    EXPECT_EQ(Item(item::笑傲江湖谱).数量(), c.score);
    EXPECT_EQ(Item(item::黑木令).数量(), c.token);
    EXPECT_EQ(Item(item::乌蚕衣).数量(), c.armour);
    // Only the row with the single pick 2 is the break-out; it costs all 60 chivalry, adds 50 fame
    // and changes her title.
    const bool outlaw = c.picks == std::vector{2};
    EXPECT_EQ(主角().称号(), outlaw ? "江洋大盗" : "江湖小混混");
    EXPECT_EQ(主角().侠义(), outlaw ? 0 : 60);
    EXPECT_EQ(主角().声望(), fame + (outlaw ? 50 : 0));
    if (c.ends_at) {
      EXPECT_EQ(game.arrived_at(), c.ends_at);
    } else {
      EXPECT_TRUE(yamen.over());
    }
  }
}

// Back in the yamen, the magistrate greets her by the way she left his jail.
TEST(Framing, TheMagistrateRemembersWhetherHeLetHerGoOrSheBrokeOut) {
  struct Case {
    std::vector<int> picks;  // at 丁典, and at the trial and the bamboo lane
    const char* greeting;
  };
  for (const Case& c : {Case{{2}, "越狱的女贼"}, {{1, 2, 2}, "本官已经放过你一回"}}) {
    SCOPED_TRACE(c.greeting);
    // No place stands in here, because she has to walk through the real city to get back to the
    // yamen.
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    Item(item::笑傲江湖谱).set_数量(1);
    game.fix_battle(战斗_襄阳_丁典, 战斗结果::胜利);
    play_on(game.enter(剧情_襄阳衙门));
    for (std::size_t turn = 0; turn < c.picks.size(); ++turn) {
      play_on(game.pick(c.picks[turn]));
      // After the denial the tune plays before anyone speaks again.
      if (turn == 1) {
        game.run_for(30500);
        play_on(game);
      }
    }
    // The road through the trial ends in the bamboo lane and needs one step more to the city; the
    // break-out is there already.
    if (ends_at(game) == "剧情_襄阳绿竹巷") game.click("离开").run_for(100);
    ASSERT_EQ(ends_at(game), "剧情_襄阳");

    game.click("衙门").run_for(100);
    game.click("吕文德").run_until_shown("v_dialogue");
    EXPECT_NE(game.text("v_dialogue").find(c.greeting), std::string::npos)
        << game.text("v_dialogue");
  }
}

TEST(Framing, TheTuneCannotBeCutShort) {
  AtTheYamen yamen(0, true);
  StoryRig& game = yamen.game;
  game.fix_battle(战斗_襄阳_丁典, 战斗结果::胜利);
  game.enter(剧情_襄阳衙门);
  yamen.play_on().pick(1);
  yamen.play_on().pick(2);
  game.read_on();
  // Five clicks with 5000 after each make 25000, with still no line shown. The 5500 that follow
  // bring it to 30500, the wait the other tests use for the tune.
  for (int click = 0; click < 5; ++click) game.click_at(320, 240).run_for(5000);
  EXPECT_FALSE(game.shows("v_dialogue"));
  game.run_for(5500);
  EXPECT_TRUE(game.shows("v_dialogue"));
}

TEST(Yamen, StormingItTakesThreeWinsAndEmptiesIt) {
  using enum 战斗结果;
  struct Case {
    std::vector<战斗结果> guards;
    std::int64_t killings;
  };
  // Each list stops at the first defeat. One win counts 1 killing and two count 2, but the full
  // three count 4.
  for (const Case& c :
       {Case{{胜利, 胜利, 胜利}, 4}, {{失败}, 0}, {{胜利, 失败}, 1}, {{胜利, 胜利, 失败}, 2}}) {
    SCOPED_TRACE(testing::Message() << c.guards.size() << " guard battles");
    AtTheYamen yamen(1);
    StoryRig& game = yamen.game;
    yamen.fix_guards(c.guards);
    主角().set(属性::银两, 100);
    主角().set(属性::侠义, 50);
    const std::int64_t fame = 主角().声望();
    game.enter(剧情_襄阳衙门).click("吕文德").run_for(100);
    game.read_on().pick(2).read_on();

    const bool stormed = c.guards.size() == 3 && c.guards.back() == 胜利;
    EXPECT_EQ(yamen.guards_fought, c.guards.size());
    EXPECT_EQ(主角().杀孽(), c.killings);
    EXPECT_EQ(yamen_stage(), stormed ? 2 : 1);
    // Storming pays 2000 silver, 10 chivalry and 80 fame. A defeat at any guard leaves all three
    // as they were, however many were beaten before.
    EXPECT_EQ(主角().银两(), stormed ? 2100 : 100);
    EXPECT_EQ(主角().侠义(), stormed ? 60 : 50);
    EXPECT_EQ(主角().声望(), fame + (stormed ? 80 : 0));
    if (stormed) {
      EXPECT_FALSE(game.shows("吕文德"));
      game.click("离开").run_for(100);
      EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
    } else {
      EXPECT_TRUE(yamen.over());
    }
  }
}

TEST(Yamen, BeggingHisPardonChangesNothing) {
  AtTheYamen yamen(1);
  StoryRig& game = yamen.game;
  // Fixed although no fight is expected, so that the count of 0 below has a battle to speak of.
  game.fix_battle(战斗_襄阳_官兵, 战斗结果::胜利);
  game.enter(剧情_襄阳衙门).click("吕文德").run_for(100);
  game.read_on().pick(1).read_on();
  EXPECT_EQ(game.fought["战斗_襄阳_官兵"], 0);
  EXPECT_EQ(yamen_stage(), 1);
  game.click("吕文德").run_for(100);
  EXPECT_TRUE(game.shows("v_dialogue")) << "the hub waits again";
}

// Loading a game saved in the yamen skips the remark once; leaving lets it play again.
TEST(Yamen, OnceStormedSheRemarksOnItAtEachEntryUnlessJustLoaded) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "just loaded" : "walked in");
    StoryRig game;
    通用_设置全局标记(Flag(flag::衙门), 2);
    游戏数据().set_允许剧本事件(!loaded);
    game.enter(剧情_襄阳衙门).run_for(100);
    EXPECT_EQ(game.shows("v_dialogue"), !loaded);
    game.read_on();
    EXPECT_FALSE(game.shows("吕文德"));
    EXPECT_FALSE(game.shows("士兵"));
    game.click("离开").run_for(100);
    game.click("衙门").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_襄阳衙门");
    EXPECT_TRUE(game.shows("v_dialogue"));
  }
}

}  // namespace
}  // namespace lanchuan
