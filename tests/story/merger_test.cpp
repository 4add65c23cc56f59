/*
 * Plays the scene 剧情_五岳并派 on a StoryRig whose four possible bouts have fixed results, then checks
 * how often each was fought, what the 五岳掌门 flag holds and where the player arrives. Sect and
 * results are set before the scene is entered. watch_to_the_end then clicks it through and reports
 * what it saw of the caption; the other checks read the rig and the flags afterwards.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// The assembly's lines, the bouts and whatever ends it, until the scene has handed over; whether a
// caption was shown, and whether the scene stayed hidden behind it.
struct Outcome {
  bool caption = false;
  bool scene_behind_caption = false;
};

// Each round runs the game for 50 and makes at most one click. The first round that shows neither
// caption nor dialogue counts as the end, so a longer gap between lines would cut the watch short.
// It throws after 400 rounds instead of looping forever.
Outcome watch_to_the_end(StoryRig& game) {
  Outcome seen;
  for (int clicks = 0; clicks < 400; ++clicks) {
    game.run_for(50);
    if (game.shows("全屏字幕")) {
      seen.caption = true;
      seen.scene_behind_caption = seen.scene_behind_caption || game.shows("v_scene");
      game.click_at(30, 30);
    } else if (game.shows("v_dialogue")) {
      game.click("v_dialogue");
    } else {
      return seen;
    }
  }
  throw PlayError("still watching after 400 clicks");
}

TEST(FiveMountainsMerger, TheBoutsStopAtTheFirstLossAndOnlyThreeWinsMakeHerHead) {
  constexpr auto won = 战斗结果::胜利, lost = 战斗结果::失败;
  struct Case {
    const char* sect;
    战斗结果 first, second, third;
    int disciple, 岳灵珊, 玉机子, 左冷禅;  // bouts fought with each
    int head;
  };
  for (const Case& c : {Case{"华山派", lost, won, won, 1, 0, 0, 0, 0},
                        {"华山派", won, lost, won, 1, 0, 1, 0, 0},
                        {"华山派", won, won, lost, 1, 0, 1, 1, 0},
                        {"华山派", won, won, won, 1, 0, 1, 1, 1},
                        {"无门派", lost, won, won, 0, 1, 0, 0, 0},
                        {"明教", won, won, won, 0, 1, 1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.sect << " " << static_cast<int>(c.first)
                                    << static_cast<int>(c.second) << static_cast<int>(c.third));
    StoryRig game;
    主角().set_门派(c.sect);
    // The sect decides who opens: in the table 华山派 meets the disciple and the others meet 岳灵珊.
    // Both openers get the first result, and the counts below tell which one was fought.
    game.fix_battle(战斗_嵩山_弟子, c.first);
    game.fix_battle(战斗_嵩山_岳灵珊, c.first);
    game.fix_battle(战斗_嵩山_玉机子, c.second);
    game.fix_battle(战斗_嵩山_左冷禅, c.third);
    game.enter(剧情_五岳并派);
    EXPECT_FALSE(game.shows("主界面"));
    const Outcome seen = watch_to_the_end(game);

    EXPECT_EQ(game.fought["战斗_嵩山_弟子"], c.disciple);
    EXPECT_EQ(game.fought["战斗_嵩山_岳灵珊"], c.岳灵珊);
    EXPECT_EQ(game.fought["战斗_嵩山_玉机子"], c.玉机子);
    EXPECT_EQ(game.fought["战斗_嵩山_左冷禅"], c.左冷禅);
    EXPECT_EQ(flag_value(flag::五岳掌门), c.head);
    EXPECT_EQ(seen.caption, c.head == 0) << "the caption tells of the other ending";
    EXPECT_FALSE(seen.scene_behind_caption);
    EXPECT_FALSE(game.shows("重新开始")) << "a lost bout is no game over";
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

TEST(FiveMountainsMerger, PlaysAgainFromTheStartWheneverItIsEntered) {
  StoryRig game;
  主角().set_门派("华山派");
  for (const char* fight : {"战斗_嵩山_弟子", "战斗_嵩山_玉机子", "战斗_嵩山_左冷禅"}) {
    game.fix_battle(fight, 战斗结果::胜利);
  }
  // The flag already holds what three wins leave, so the last bout being fought once shows that a
  // set flag does not cut the scene short.
  set_flag(flag::五岳掌门, 1);
  game.enter(剧情_五岳并派);
  watch_to_the_end(game);
  EXPECT_EQ(game.fought["战斗_嵩山_左冷禅"], 1);
  EXPECT_EQ(flag_value(flag::五岳掌门), 1);
}

}  // namespace
}  // namespace lanchuan
