/*
 * Plays 剧情_青城派 with its battles decided beforehand, then checks the story flag, the fights counted
 * and the place she ends in. The stage in flag::林平之 must be set before entering, for it decides
 * what she meets: 3 brings the fights with the disciples, 4 and 5 do not. From there play_on
 * carries each test to a choice or to a quiet scene.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A game at the sect with the escort agency's story at a stage.
struct AtQingcheng {
  explicit AtQingcheng(int stage) {
    game.stand_in({"剧情_主地图"});
    set_flag(flag::林平之, stage);
    主角().set(属性::杀孽, 0);
    主角().set(属性::声望, 100);
    game.fix_battle(战斗_青城_弟子, 战斗结果::胜利);
    game.fix_battle(战斗_青城_余沧海, 战斗结果::胜利);
    game.enter(剧情_青城派);
    game.run_for(100);
  }
  StoryRig game;
};

TEST(Qingcheng, KillingOrSparingYuCanghai) {
  struct Case {
    int option, stage_after, karma, fame;
  };
  // Both ways cost the same six fights. From karma 0 and fame 100, option 1 adds 6 and 80, while
  // option 2 adds 5 and leaves fame alone.
  for (const Case& c : {Case{1, 4, 6, 180}, {2, 3, 5, 100}}) {
    AtQingcheng sect(3);
    play_on(sect.game);
    play_on(sect.game.pick(c.option));
    EXPECT_EQ(sect.game.fought["战斗_青城_弟子"], 5);
    EXPECT_EQ(sect.game.fought["战斗_青城_余沧海"], 1);
    EXPECT_EQ(flag_value(flag::林平之), c.stage_after) << c.option;
    EXPECT_EQ(主角().杀孽(), c.karma) << c.option;
    EXPECT_EQ(主角().声望(), c.fame) << c.option;
    EXPECT_EQ(sect.game.arrived_at(), "剧情_主地图");
  }
}

TEST(Qingcheng, ALostBattleEndsTheGame) {
  for (const char* loss : {"战斗_青城_弟子", "战斗_青城_余沧海"}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    set_flag(flag::林平之, 3);
    game.fix_battle(战斗_青城_弟子, 战斗结果::胜利);
    game.fix_battle(战斗_青城_余沧海, 战斗结果::胜利);
    // Comes after the two victories so that it replaces one of them: she must still beat the
    // disciples to lose to 余沧海.
    game.fix_battle(loss, 战斗结果::失败);
    game.enter(剧情_青城派);
    play_on(game);
    EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << loss;
    EXPECT_EQ(flag_value(flag::林平之), 3) << loss;
  }
}

TEST(Qingcheng, AfterTheDeedOnlyTheRuinIsLeft) {
  // The two stages that options 1 and 2 lead to above.
  for (int stage : {4, 5}) {
    AtQingcheng sect(stage);
    play_on(sect.game);
    EXPECT_EQ(sect.game.fought["战斗_青城_弟子"], 0) << stage;
    sect.game.click("离开").run_for(100);
    EXPECT_EQ(sect.game.arrived_at(), "剧情_主地图") << stage;
  }
}

}  // namespace
}  // namespace lanchuan
