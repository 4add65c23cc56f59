#include "framework/events/raising.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_notification.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lane with the city standing in, and a log of the notices and floating texts.
struct InTheLane {
  InTheLane() {
    game.stand_in({"剧情_襄阳"});
    for (const auto program : {通知系统_显示系统提示.name(), 通知系统_显示飘字.name()}) {
      const RoutineRef original = GF::api().find(program);
      GF::api().add(
          program,
          [this, original](Args arguments) {
            shown.push_back(arguments[0].as_text());
            return original->body(arguments);
          },
          original->parameters);
    }
  }

  // Through the lines, and the exits that play between them, to a choice or the end.
  StoryRig& play_on() {
    for (int pause = 0; pause < 40; ++pause) game.read_on().run_for(250);
    return game;
  }

  StoryRig game;
  std::vector<std::string> shown;
};

TEST(YueMaiden, WalkingAwayForfeitsItAtOnce) {
  InTheLane lane;
  StoryRig& game = lane.game;
  game.enter(剧情_越女剑阿青).read_on().pick(2).run_for(100);
  EXPECT_EQ(主角()[属性::越女剑], 0);
  EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
  EXPECT_THAT(game.fought, IsEmpty());
  EXPECT_THAT(lane.shown, IsEmpty());
}

TEST(YueMaiden, SheIsShownTheTechniqueOnlyAfterWinningBoth) {
  struct Case {
    战斗结果 first, second;
    int second_fought;
    bool shown;
  };
  for (const Case& c : {Case{战斗结果::失败, 战斗结果::胜利, 0, false},
                        {战斗结果::胜利, 战斗结果::失败, 1, false},
                        {战斗结果::胜利, 战斗结果::胜利, 1, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "results " << static_cast<int>(c.first) << ", " << static_cast<int>(c.second));
    InTheLane lane;
    StoryRig& game = lane.game;
    game.fix_battle(战斗_主地图_封不平, c.first);
    game.fix_battle(战斗_嵩山_左冷禅, c.second);
    game.enter(剧情_越女剑阿青).read_on().pick(1);
    lane.play_on();

    EXPECT_EQ(game.fought["战斗_主地图_封不平"], 1);
    EXPECT_EQ(game.fought["战斗_嵩山_左冷禅"], c.second_fought);
    if (c.shown) {
      EXPECT_THAT(lane.shown, ElementsAre("习得[04]《越女剑法》", "领悟:越女剑法"));
      EXPECT_EQ(主角()[属性::越女剑], 2);
      EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
    } else {
      EXPECT_THAT(lane.shown, IsEmpty());
      EXPECT_EQ(主角()[属性::越女剑], 1);
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over"));
    }
  }
}

// 左冷禅's errands may come first: then he has welcomed her by name in his hall, and from the
// sixth step on she has beaten 封不平 at 华山 and sent him to serve him.
TEST(YueMaiden, TheSongshanMenKnowHerInTheLaneOnceSheHasRunTheirErrands) {
  struct Case {
    int stage;
    bool 左冷禅_knows_her, 封不平_knows_her;
  };
  for (const Case& c :
       {Case{0, false, false}, {1, true, false}, {5, true, false}, {8, true, true}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    InTheLane lane;
    StoryRig& game = lane.game;
    set_flag(flag::左冷禅, c.stage);
    game.fix_battle(战斗_主地图_封不平, 战斗结果::胜利);
    game.fix_battle(战斗_嵩山_左冷禅, 战斗结果::胜利);
    game.enter(剧情_越女剑阿青).read_on().pick(1);
    std::string heard;
    for (int pause = 0; pause < 40 && game.fought["战斗_嵩山_左冷禅"] == 0; ++pause) {
      game.run_for(250);
      if (!game.shows("v_dialogue")) continue;
      heard += game.text("v_dialogue") + "\n";
      game.click("v_dialogue");
    }
    ASSERT_EQ(game.fought["战斗_嵩山_左冷禅"], 1) << heard;
    EXPECT_EQ(heard.find("黄毛丫头") == std::string::npos, c.左冷禅_knows_her) << heard;
    EXPECT_EQ(heard.find("叶姑娘") != std::string::npos, c.左冷禅_knows_her) << heard;
    EXPECT_EQ(heard.find("华山脚下") != std::string::npos, c.封不平_knows_her) << heard;
  }
}

// Sent by 左冷禅 to find the heir of Huashan's sword school, she finds him standing by 左冷禅, and
// hears how he came there.
TEST(YueMaiden, TheHeirSheWasSentToFindSaysHowHeCameToTheLane) {
  for (const int stage : {0, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    InTheLane lane;
    set_flag(flag::左冷禅, stage);
    lane.game.enter(剧情_越女剑阿青);
    const std::string heard = heard_through(lane.game);
    EXPECT_EQ(heard.find("封某便自己找上门来") != std::string::npos, stage == 5) << heard;
  }
}

TEST(YueMaiden, HerLeaveCommandDoesNothingWhileTheEpisodeRuns) {
  InTheLane lane;
  StoryRig& game = lane.game;
  // The lines cover the command, so it is sent as its click would send it.
  game.enter(剧情_越女剑阿青);
  game.run([] { GF::trig_event(event::场景_场景交互, std::string("离开")); }).run_for(100);
  game.read_on();
  EXPECT_EQ(game.arrived_at(), "剧情_越女剑阿青");
  game.pick(2).run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
}

// A game saved after the lesson loads into the episode again: she finds herself back in the city.
TEST(YueMaiden, ComingBackAfterItsEndLeadsToTheCity) {
  for (const std::int64_t maiden : {0, 2}) {
    InTheLane lane;
    StoryRig& game = lane.game;
    主角().set(属性::越女剑, maiden);
    game.enter(剧情_越女剑阿青).run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_襄阳") << maiden;
    EXPECT_EQ(主角()[属性::越女剑], maiden);
    EXPECT_THAT(game.fought, IsEmpty());
  }
}

}  // namespace
}  // namespace lanchuan
