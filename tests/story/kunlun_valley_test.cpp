/*
 * Plays the ape's rescue and the stay in the valley after it, once with every bout won and once
 * with every bout lost, since a loss to the ape must not end the game.
 */
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(KunlunValley, TheApeGivesTheScriptureAndPeachesAndSparringNeverEndsTheStay) {
  for (战斗结果 bout : {战斗结果::胜利, 战斗结果::失败}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    Item(item::九阳真经).set_数量(0);
    Item(item::昆仑蟠桃).set_数量(0);
    game.fix_battle(战斗_昆仑_白猿, bout);
    game.enter(剧情_昆仑仙境_救猿);
    play_on(game);
    play_on(game);
    EXPECT_EQ(Item(item::九阳真经).数量(), 1);
    EXPECT_EQ(Item(item::昆仑蟠桃).数量(), 10);
    EXPECT_EQ(game.arrived_at(), "剧情_昆仑仙境");

    // Two bouts in one stay, so the count has to go from 1 to 2 and the ape must still be there to
    // click after the first.
    for (int bouts = 1; bouts <= 2; ++bouts) {
      game.click("白猿").run_for(100);
      play_on(game);
      EXPECT_EQ(game.fought["战斗_昆仑_白猿"], bouts);
      EXPECT_EQ(game.arrived_at(), "剧情_昆仑仙境");
      EXPECT_FALSE(game.shows("v_game_over"));
    }
    game.click("离开").run_for(100);
    play_on(game);
    // Leaving adds 20 peaches to the 10 from the rescue.
    EXPECT_EQ(Item(item::昆仑蟠桃).数量(), 30);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

}  // namespace
}  // namespace lanchuan
