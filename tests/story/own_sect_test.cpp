/*
 * Works the furnace, the brewing, the training bout and the talk at the seat of the player's own
 * sect, with draws and battles fixed in advance. Seat brings a fresh game to the place; its
 * helpers then fix the draws, start the work and click through what follows, each stopping at the
 * point where a test has something to read. The tests check the goods and the style, and several
 * end by walking out to the map to show that the place still answers.
 */
#include "script/01_data/resources/icons.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game at the seat of her own sect.
struct Seat {
  Seat() {
    game.stand_in({"剧情_主地图"});
    // Knowing this style opens the seat, so it is learnt before the place is entered.
    learn(style::自创武功);
    game.enter(剧情_主角门派);
  }
  // Past the furnace to what it brings: the box for a name, or the notice of a failure.
  void fire() {
    game.click("冶炼").run_until(
        [this] { return game.shows("输入框") || game.shows("v_notification/提示框"); });
  }
  void smelt(std::initializer_list<std::int64_t> draws, std::string_view name = {}) {
    game.fix_draws(draws);
    fire();
    // The name box comes only after a successful firing. After a failure the name is left unused
    // and only the notice is read away.
    if (game.shows("输入框")) game.type(name).click("输入框/确定");
    read_through(game);
  }
  // Up to the notice of what came of it.
  void brew(std::initializer_list<std::int64_t> draws) {
    game.fix_draws(draws);
    game.click("炼药");
    read_through(game);
    // Option 1 agrees to brew. The notice is left standing so that the caller can look at it
    // before reading on.
    game.pick(1).run_until_shown("v_notification/提示框");
  }
  // Leaves the seat for the map as its proof, so nothing at the seat can be checked after it.
  bool still_waits() {
    game.click("离开").run_for(100);
    return game.arrived_at() == "剧情_主地图";
  }

  StoryRig game;
};

TEST(OwnSect, AFiringSucceedsUpToItsRowsPercentAndTheThirdRowNever) {
  struct Case {
    std::int64_t heat, row;
    std::optional<ItemId> made;
  };
  // Rows 1 and 2 both succeed at 20 and fail at 21. Row 3 fails even at a heat of 1.
  for (const Case& c : {Case{20, 1, item::自铸兵器},
                        {21, 1, std::nullopt},
                        {20, 2, item::自铸防具},
                        {21, 2, std::nullopt},
                        {1, 3, std::nullopt}}) {
    Seat seat;
    // The draws are used in the order heat, row, strength. The 123 comes back below as the 力道 of a
    // weapon or the 护体 of armour.
    seat.game.fix_draws({c.heat, c.row, 123});
    seat.fire();
    const std::string said = std::to_string(c.heat) + " on row " + std::to_string(c.row);
    ASSERT_EQ(seat.game.shows("输入框"), c.made.has_value()) << said;
    if (!c.made) {
      EXPECT_TRUE(seat.game.shows("什么都没得到")) << said;
      read_through(seat.game);
    } else {
      EXPECT_EQ(seat.game.text("输入框/标题"), *c.made == item::自铸兵器
                                                   ? "输入冶炼兵器名称（限四个汉字）"
                                                   : "输入冶炼防具名称（限四个汉字）");
      seat.game.type("澜光").click("输入框/确定").run_for(100);
      EXPECT_TRUE(seat.game.shows("冶炼成功")) << said;
      read_through(seat.game);
      const Item made(*c.made);
      EXPECT_EQ(made.名称(), "澜光");
      EXPECT_EQ(made.数量(), 1);
      EXPECT_EQ(made.图标(), *c.made == item::自铸兵器 ? icon::自铸兵器 : icon::自铸防具);
      EXPECT_EQ(*c.made == item::自铸兵器 ? made.装备加力道() : made.装备加护体(), 123);
    }
    for (const ItemId other : {item::自铸兵器, item::自铸防具}) {
      // An empty optional is unequal to every id, so after a failed firing both goods are checked
      // to be absent; after a success only the other one is.
      if (other != c.made) {
        EXPECT_EQ(Item(other).数量(), 0) << said;
      }
    }
    EXPECT_TRUE(seat.still_waits()) << said;
  }
}

TEST(OwnSect, ANewWeaponTakesTheOldOnesPlace) {
  Seat seat;
  seat.smelt({1, 1, 200}, "青锋");
  // The second weapon is far weaker, 7 against 200, which shows that the newer one wins, that the
  // strengths are not added up and that the count stays at 1.
  seat.smelt({5, 1, 7}, "赤霄");
  const Item weapon(item::自铸兵器);
  EXPECT_EQ(weapon.名称(), "赤霄");
  EXPECT_EQ(weapon.装备加力道(), 7);
  EXPECT_EQ(weapon.数量(), 1);
}

TEST(OwnSect, ABrewSucceedsUpToItsMedicinesPercent) {
  struct Case {
    std::int64_t heat, row;
    std::optional<ItemId> made;
  };
  // The limit falls with the medicine: 50 for row 1, 30 for row 4, 20 for row 7 and 5 for row 8.
  // Rows 1 and 8 are also tried one above it, at 51 and 6, where the brew is spoilt.
  for (const Case& c : {Case{50, 1, item::金创药},
                        {51, 1, std::nullopt},
                        {30, 4, item::大还丹},
                        {20, 7, item::黑玉断续膏},
                        {5, 8, item::天山雪莲},
                        {6, 8, std::nullopt}}) {
    Seat seat;
    seat.brew({c.heat, c.row});
    const std::string said = std::to_string(c.heat) + " on row " + std::to_string(c.row);
    EXPECT_EQ(seat.game.shows("丹药已损坏"), !c.made) << said;
    read_through(seat.game);
    for (const ItemId medicine : {item::金创药, item::大还丹, item::黑玉断续膏, item::天山雪莲}) {
      // With an empty optional the comparison is false for every medicine, so a spoilt brew must
      // leave all four at 0.
      EXPECT_EQ(Item(medicine).数量(), medicine == c.made ? 1 : 0) << said;
    }
    EXPECT_TRUE(seat.still_waits()) << said;
  }
}

TEST(OwnSect, ThinkingBetterOfABrewDrawsNothing) {
  Seat seat;
  // A heat of 50 on row 1 just succeeds. Option 2 below declines, and the 金创药 at the end shows
  // that the pair is still there for the brew that follows.
  seat.game.fix_draws({50, 1});
  seat.game.click("炼药");
  read_through(seat.game);
  seat.game.pick(2);
  read_through(seat.game);
  EXPECT_FALSE(seat.game.shows("v_notification/提示框"));
  EXPECT_EQ(Item(item::金创药).数量(), 0);

  // The draws that were fixed are still there for the next brew.
  seat.brew({});
  read_through(seat.game);
  EXPECT_EQ(Item(item::金创药).数量(), 1);
}

// The style learnt at the 衡阳 hall opens the seat as well, without a sect being founded.
TEST(OwnSect, SheSpeaksOfAFoundedSectOnlyWhenSheHasFoundedOne) {
  for (const bool founded : {true, false}) {
    SCOPED_TRACE(founded ? "founded" : "taught at the hall");
    Seat seat;
    // Only the founded sect's name differs between the two runs; Seat has her learn the style in
    // both.
    if (founded) 游戏数据().set_主角门派("青云门");
    seat.game.click(主角().姓名()).run_for(300);
    const std::string said = seat.game.text("v_dialogue");
    EXPECT_EQ(said.find("开宗立派") != std::string::npos, founded) << said;
  }
}

TEST(OwnSect, OnlyAWonTrainingBoutMastersHerStyle) {
  for (const auto result : {战斗结果::胜利, 战斗结果::失败, 战斗结果::逃跑}) {
    Seat seat;
    seat.game.fix_battle(战斗_练功, result);
    seat.game.click("练功").run_for(100);
    const Style own(style::自创武功);
    const bool won = result == 战斗结果::胜利;
    // A win takes the style from level 1 to 11, with 集气 needed falling from 5 to 2 and 内力 rising
    // from 22 to 100. Running away counts like a loss: nothing changes and the game goes on.
    EXPECT_EQ(own.等级(), won ? 11 : 1);
    EXPECT_EQ(own.经验(), won ? 99999 : 0);
    EXPECT_EQ(own.需集气(), won ? 2 : 5);
    EXPECT_EQ(own.需内力(), won ? 100 : 22);
    EXPECT_TRUE(seat.game.shows("v_scene"));
    EXPECT_TRUE(seat.still_waits());
  }
}

}  // namespace
}  // namespace lanchuan
