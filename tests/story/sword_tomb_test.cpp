/*
 * Plays the rescue at the tomb and the later visits to it, with the outcome of each fight decided
 * in advance. The training battle is replaced by a function that counts its bouts, drains the
 * heroine and loses as often as the test asks, so the scenario's own loop of retrying and healing
 * is what gets tested. The flag 剑冢 carries the result between the two scenarios: 1 after the
 * rescue, 2 after flight.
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

// A game at the tomb with the map standing in; the training fights are lost so often before the
// first win.
struct AtTheTomb {
  // The registered function keeps a pointer to this object, so the fixture has to stay where it is
  // and outlive the play.
  explicit AtTheTomb(int losses = 0) {
    game.stand_in({"剧情_主地图"});
    主角().set(属性::等级, 30);
    GF::api().add(战斗_剑冢_巨雕1.name(), [this, losses](Args) -> Value {
      ++training_bouts;
      // Once false, this stays false. The first bout is exempt because nothing has drained her
      // yet; with no losses the check therefore proves nothing, and the run with three losses is
      // the one that tests the healing.
      refilled_before_each &= 主角().生命() == 主角().生命上限() || training_bouts == 1;
      主角().set(属性::生命, 1);
      主角().set(属性::内力, 0);
      // With losses at 3, bouts 1 to 3 are lost and the fourth is won, which makes losses + 1
      // bouts in all.
      return static_cast<std::int64_t>(training_bouts > losses ? 战斗结果::胜利 : 战斗结果::失败);
    });
  }
  bool over() { return game.run_until_shown("重新开始").shows("v_game_over"); }

  StoryRig game;
  int training_bouts = 0;
  bool refilled_before_each = true;
};

TEST(SwordTomb, TheRescueEndsOnlyWithAWonTrainingBout) {
  for (const int losses : {0, 3}) {
    AtTheTomb tomb(losses);
    tomb.game.fix_battle(战斗_剑冢_怪蟒, 战斗结果::胜利);
    play_on(tomb.game.enter(剧情_剑冢_救雕));
    play_on(tomb.game.pick(1));
    EXPECT_EQ(tomb.game.arrived_at(), "剧情_主地图") << losses;
    EXPECT_EQ(tomb.training_bouts, losses + 1);
    EXPECT_TRUE(tomb.refilled_before_each) << losses;
    EXPECT_EQ(flag_value(flag::剑冢), 1);
    EXPECT_EQ(Item(item::玄铁剑).数量(), 1);
    EXPECT_TRUE(knows(style::玄铁剑法));
    EXPECT_EQ(主角().杀孽(), 1);
  }
}

TEST(SwordTomb, FleeingOrLosingToThePython) {
  {
    AtTheTomb tomb;
    // A win is fixed although she flees, so a fight started by mistake would show in the count and
    // in the sword she is given.
    tomb.game.fix_battle(战斗_剑冢_怪蟒, 战斗结果::胜利);
    play_on(tomb.game.enter(剧情_剑冢_救雕));
    play_on(tomb.game.pick(2));
    EXPECT_EQ(tomb.game.arrived_at(), "剧情_主地图");
    EXPECT_EQ(flag_value(flag::剑冢), 2);
    EXPECT_EQ(tomb.game.fought["战斗_剑冢_怪蟒"], 0);
    EXPECT_EQ(Item(item::玄铁剑).数量(), 0);
  }
  {
    AtTheTomb tomb;
    tomb.game.fix_battle(战斗_剑冢_怪蟒, 战斗结果::失败);
    play_on(tomb.game.enter(剧情_剑冢_救雕));
    play_on(tomb.game.pick(1));
    EXPECT_TRUE(tomb.over());
    EXPECT_EQ(flag_value(flag::剑冢), 0);
    EXPECT_EQ(tomb.training_bouts, 0);
  }
}

TEST(SwordTomb, OnlyTheEaglesFriendSparsAndRests) {
  for (const int stage : {0, 1, 2}) {
    AtTheTomb tomb;
    // Sparring is lost on purpose: a defeat here must not end the game, as she still spars again
    // and walks out to the map.
    tomb.game.fix_battle(战斗_剑冢_巨雕2, 战斗结果::失败);
    set_flag(flag::剑冢, stage);
    tomb.game.enter(剧情_剑冢).run_for(100);
    EXPECT_EQ(tomb.game.shows("休息"), stage == 1) << stage;
    for (int bout = 0; bout < 2; ++bout) {
      tomb.game.click("巨雕");
      play_on(tomb.game);
    }
    EXPECT_EQ(tomb.game.fought["战斗_剑冢_巨雕2"], stage == 1 ? 2 : 0) << stage;
    tomb.game.click("离开").run_for(100);
    EXPECT_EQ(tomb.game.arrived_at(), "剧情_主地图") << stage;
  }
}

}  // namespace
}  // namespace lanchuan
