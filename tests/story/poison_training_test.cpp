/*
 * Plays the hub 剧情_破庙_炼毒 with fixed fights and draws, and checks what each result does to the
 * poison skill, the palm, the life maximum and the way out. The tests all go through asks_阿紫,
 * where option 1 leads to the snake and option 2 to a bout with 阿紫 herself.
 */
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// Asks 阿紫 and takes the option; plays on until the hub waits again or she has gone.
void asks_阿紫(StoryRig& game, int option) {
  game.click("阿紫");
  play_on(game.pick(option)).run_for(100);
}

TEST(PoisonTraining, TheSnakeRaisesPoisonAndOnlyANarrowBandMayEarnThePalm) {
  struct Case {
    std::int64_t poison, layers, palm;
    std::initializer_list<std::int64_t> draws;
    std::int64_t poison_after, palm_after;
  };
  // The palm is drawn for at poison 66 to 70 with 5 layers: a draw of 1 takes it from 1 to 2 and
  // leaves the poison alone. Any other draw is followed by a second one that is added to the
  // poison, as in 68 + 5 = 73. At 65 or 71, or with 4 layers, the single draw is the rise itself.
  // In the last row the palm is already 2, so the 1 earns nothing and 68 + 3 = 71 follows.
  for (const Case& c : {Case{66, 5, 1, {1}, 66, 2},
                        {70, 5, 1, {1}, 70, 2},
                        {65, 5, 1, {4}, 69, 1},
                        {71, 5, 1, {3}, 74, 1},
                        {68, 4, 1, {6}, 74, 1},
                        {68, 5, 1, {2, 5}, 73, 1},
                        {68, 5, 2, {1, 3}, 71, 2}}) {
    SCOPED_TRACE(testing::Message()
                 << "poison " << c.poison << ", layers " << c.layers << ", palm " << c.palm);
    StoryRig game;
    主角().set(属性::用毒, c.poison);
    主角().set(属性::冰蚕毒掌, c.palm);
    主角().set(属性::杀孽, 0);
    Item(item::易筋经).set_数量(1);
    Item(item::易筋经).set_修炼层数(c.layers);
    game.fix_battle(战斗_破庙_毒蛇, 战斗结果::胜利);
    game.fix_draws(c.draws);
    game.enter(剧情_破庙_炼毒);
    asks_阿紫(game, 1);
    EXPECT_EQ(主角().用毒(), c.poison_after);
    EXPECT_EQ(通用_获取人物属性(属性::冰蚕毒掌), c.palm_after);
    EXPECT_EQ(主角().杀孽(), 1);
    EXPECT_EQ(game.arrived_at(), "剧情_破庙_炼毒");
    // Winning against the snake does not open a way out.
    EXPECT_FALSE(game.shows("离开"));
  }
}

TEST(PoisonTraining, LosingToTheSnakeEndsTheGame) {
  StoryRig game;
  game.fix_battle(战斗_破庙_毒蛇, 战斗结果::失败);
  game.enter(剧情_破庙_炼毒);
  asks_阿紫(game, 1);
  EXPECT_FALSE(game.shows("主界面"));
}

// Losing costs a fifth of her life maximum and keeps her in; only a win lets her out.
TEST(PoisonTraining, OnlyBeating阿紫LetsHerOut) {
  struct Case {
    战斗结果 result;
    std::int64_t life_max, life_max_after;
    const char* arrived;
  };
  // A loss takes 500 down to 400, while a maximum of 1 stays at 1 and does not reach 0.
  for (const Case& c : {Case{战斗结果::失败, 500, 400, "剧情_破庙_炼毒"},
                        {战斗结果::失败, 1, 1, "剧情_破庙_炼毒"},
                        {战斗结果::胜利, 500, 500, "剧情_主地图"}}) {
    SCOPED_TRACE(testing::Message() << "life max " << c.life_max);
    StoryRig game;
    主角().set(属性::生命上限, c.life_max);
    game.fix_battle(战斗_破庙_阿紫, c.result);
    game.enter(剧情_破庙_炼毒);
    asks_阿紫(game, 2);
    EXPECT_EQ(主角().生命上限(), c.life_max_after);
    EXPECT_EQ(game.arrived_at(), c.arrived);
    EXPECT_EQ(game.shows("阿紫"), c.result == 战斗结果::失败);
  }
}

}  // namespace
}  // namespace lanchuan
