/*
 * Plays the scene 剧情_长白山 to its end and checks whom she meets there and what the meeting leaves
 * behind. Each case starts a fresh rig and sets flags and level before entering, since they decide
 * which meeting opens. Battle results are fixed in advance, so that the outcome hangs on the case
 * alone. A won duel sets its flag and teaches a style, while a lost one ends the game.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(Changbai, WhoIsMetOnTheMountain) {
  struct Case {
    int sworn, duel, level, option;
    int sworn_after, duel_after;
    StyleId learned;
    std::int64_t balms;
  };
  // An option of 0 means that no menu is answered. The first row has level 40 and no duel behind
  // her, yet 乔峰 at 1 comes first: his flag goes to 2 and the duel stays at 0.
  for (const Case& c : {Case{1, 0, 40, 0, 2, 0, style::降龙十八掌, 0},
                        {2, 0, 35, 1, 2, 1, style::天山六阳掌, 0},
                        {0, 0, 50, 2, 0, 1, style::北冥神功, 3}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    游戏数据().set_允许剧本事件(true);
    set_flag(flag::乔峰, c.sworn);
    set_flag(flag::逍遥二女, c.duel);
    主角().set(属性::等级, c.level);
    Item(item::黑玉断续膏).set_数量(0);
    game.fix_battle(战斗_长白山_李秋水, 战斗结果::胜利);
    game.fix_battle(战斗_长白山_童姥, 战斗结果::胜利);
    game.enter(剧情_长白山);
    play_on(game);
    if (c.option) {
      play_on(game.pick(c.option));
    } else {
      game.click("离开").run_for(100);
    }
    EXPECT_EQ(flag_value(flag::乔峰), c.sworn_after);
    EXPECT_EQ(flag_value(flag::逍遥二女), c.duel_after);
    EXPECT_TRUE(knows(c.learned));
    EXPECT_EQ(Item(item::黑玉断续膏).数量(), c.balms);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

TEST(Changbai, BelowLevel35OrAfterTheDuelOnlyTheCold) {
  // 34 is one level short with the duel still open; 80 is high enough, but the duel is already
  // done.
  for (const auto& [level, duel] : {std::pair{34, 0}, {80, 1}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    游戏数据().set_允许剧本事件(true);
    set_flag(flag::逍遥二女, duel);
    主角().set(属性::等级, level);
    game.enter(剧情_长白山);
    play_on(game);
    game.click("离开").run_for(100);
    EXPECT_TRUE(game.fought.empty()) << level;
    EXPECT_EQ(game.arrived_at(), "剧情_主地图") << level;
  }
}

TEST(Changbai, LosingTheDuelEndsTheGameWithTheDuelStillToCome) {
  for (const auto& [option, fight] :
       {std::pair{1, "战斗_长白山_李秋水"}, {2, "战斗_长白山_童姥"}}) {
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    主角().set(属性::等级, 40);
    game.fix_battle(fight, 战斗结果::失败);
    game.enter(剧情_长白山);
    play_on(game);
    play_on(game.pick(option));
    EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << fight;
    EXPECT_EQ(game.fought[fight], 1) << fight;
    EXPECT_EQ(flag_value(flag::逍遥二女), 0) << fight;
  }
}

}  // namespace
}  // namespace lanchuan
