/*
 * Fights 周伯通 in 剧情_百花谷 with the result fixed by the fixture, and checks what a win or a loss gives
 * her and what he says of it. A win brings the book 九阴真经, and 空明拳 as well once 乾坤大挪移心法 is trained
 * to five layers. A loss teaches by her insight instead. Items, styles and insight are set after
 * the fixture is built and before the scene is entered.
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

// A game in the valley, with every bout ending as fixed.
struct InTheValley {
  explicit InTheValley(战斗结果 bout) {
    game.stand_in({"剧情_主地图"});
    game.fix_battle(战斗_百花谷_周伯通, bout);
  }
  // Enters the scene anew on every call, so that calling it twice makes two visits. Option 1
  // accepts the bout and 2 declines it.
  void plays(int option = 1) {
    game.enter(剧情_百花谷).click("周伯通");
    play_on(game);
    play_on(game.pick(option));
  }
  StoryRig game;
};

TEST(FlowerValley, WinsEarnTheBookOnceAndTheFistFromTheFifthLayer) {
  struct Case {
    bool book_held;
    std::int64_t layers;
    bool fist_known, fist_after;
  };
  // Four layers are one short and five are enough. The last row already has the fist, which she
  // keeps, and a book already held stays at one copy.
  for (const Case& c : {Case{false, 0, false, false},
                        {true, 4, false, false},
                        {true, 5, false, true},
                        {false, 6, true, true}}) {
    InTheValley valley(战斗结果::胜利);
    Item(item::九阴真经).set_数量(c.book_held ? 1 : 0);
    Item(item::乾坤大挪移心法).set_数量(c.layers ? 1 : 0);
    Item(item::乾坤大挪移心法).set_修炼层数(c.layers);
    if (c.fist_known) learn(style::空明拳);
    valley.plays();
    EXPECT_EQ(Item(item::九阴真经).数量(), 1) << c.layers;
    EXPECT_EQ(knows(style::空明拳), c.fist_after) << c.layers;
    EXPECT_EQ(flag_value(flag::左右互搏), 0);
    EXPECT_EQ(valley.game.fought["战斗_百花谷_周伯通"], 1);
  }
}

TEST(FlowerValley, LossesTeachOnceByHerInsight) {
  struct Case {
    std::int64_t insight;
    bool fist_known;
    int double_strike;
    std::int64_t insight_after;
    bool fist_after;
  };
  // Up to an insight of 50 the loss sets the flag 左右互搏 and raises her insight to 100; from 51 it
  // teaches the fist. In the first two rows the second loss therefore starts at 100, past the mark
  // for the fist, and must still not teach it. With the fist already known nothing changes, even
  // at 30.
  for (const Case& c : {Case{0, false, 1, 100, false},
                        {50, false, 1, 100, false},
                        {51, false, 0, 51, true},
                        {30, true, 0, 30, true}}) {
    InTheValley valley(战斗结果::失败);
    主角().set(属性::悟性, c.insight);
    if (c.fist_known) learn(style::空明拳);
    valley.plays();
    valley.plays();  // the second loss teaches nothing more
    EXPECT_EQ(flag_value(flag::左右互搏), c.double_strike) << c.insight;
    EXPECT_EQ(主角().悟性(), c.insight_after) << c.insight;
    EXPECT_EQ(knows(style::空明拳), c.fist_after) << c.insight;
    EXPECT_EQ(Item(item::九阴真经).数量(), 0);
  }
}

// The lesson of the 衡阳 hall hands her his book and his fist before she has ever met him, so
// holding them does not mean that she has beaten him, or lost to him, before.
TEST(FlowerValley, HeSpeaksOfEarlierBoutsOnlyWhenThereWereAny) {
  struct Case {
    const char* road;
    bool took_the_lesson;
    战斗结果 bout;
    bool speaks_of_before;
  };
  for (const Case& c : {Case{"his book, won from him before", false, 战斗结果::胜利, true},
                        {"the hall's book", true, 战斗结果::胜利, false},
                        {"the hall's fist", true, 战斗结果::失败, false}}) {
    SCOPED_TRACE(c.road);
    InTheValley valley(c.bout);
    Item(item::九阴真经).set_数量(1);
    // These two styles mark the lesson. Without them the held book counts as won from him, and 又输
    // is heard.
    if (c.took_the_lesson) {
      learn(style::形意拳);
      learn(style::空明拳);
    }
    StoryRig& game = valley.game;
    game.enter(剧情_百花谷).click("周伯通");
    play_on(game);
    game.pick(1);
    const std::string heard = heard_on(game);
    EXPECT_EQ(heard.find("又输") != std::string::npos, c.speaks_of_before) << heard;
    if (!c.speaks_of_before) {
      EXPECT_EQ(heard.find("好师父"), std::string::npos) << heard;
    }
  }
}

TEST(FlowerValley, DecliningFightsNothingAndLeavingGoesToTheMap) {
  InTheValley valley(战斗结果::胜利);
  valley.plays(2);
  EXPECT_EQ(valley.game.fought["战斗_百花谷_周伯通"], 0);
  valley.game.click("离开").run_for(100);
  EXPECT_EQ(valley.game.arrived_at(), "剧情_主地图");
}

}  // namespace
}  // namespace lanchuan
