/*
 * Sends her into 剧情_墨叟劫道 and checks what fighting or kowtowing to the old master costs or brings
 * her. Victories are counted in flag::打墨叟 and kowtows in flag::拜墨叟, and the fifth of either puts a
 * further choice to her. A test first sets the count, her attributes and the battle's result, then
 * calls answer, which enters the scenario, and picks again if a choice is waiting.
 */
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game in which the old master steps into her road.
struct Waylaid {
  Waylaid() { game.stand_in({"剧情_主地图"}); }
  // Answers him: 1 to fight, 2 to kowtow. The fight ends as the test fixed it.
  StoryRig& answer(int answer) {
    game.enter(剧情_墨叟劫道);
    read_through(game);
    game.pick(answer);
    // Stops at a further choice as well as at the end of the talk, so the caller asks
    // asks_to_choose which of the two it was.
    return read_through(game);
  }
  StoryRig& pick(int option) {
    game.pick(option);
    return read_through(game);
  }
  // More than a question: it runs the game on by 100 first, to let the change of place happen.
  bool back_on_the_map() {
    game.run_for(100);
    return game.arrived_at() == "剧情_主地图";
  }

  StoryRig game;
};

TEST(OldMaster, EveryVictoryButTheFifthIsCalledCheating) {
  // The count before the fight, so these are victories 4, 5 and 6. Only the fifth brings the
  // offer; the others cost 1 chivalry (50 to 49) and add 100 fame (200 to 300).
  for (const int before : {3, 4, 5}) {
    Waylaid road;
    主角().set(属性::侠义, 50);
    主角().set(属性::声望, 200);
    set_flag(flag::打墨叟, before);
    road.game.fix_battle(战斗_主地图_墨叟, 战斗结果::胜利);
    road.answer(1);
    const bool offered = before + 1 == 5;
    // An assertion that ends the test, since the pick below needs a choice to be waiting.
    ASSERT_EQ(asks_to_choose(road.game), offered) << "victory " << before + 1;
    // Option 2 turns the offer down: no style, no sect, chivalry and fame as they were. The
    // victory is counted all the same, so the count passes 5 and the offer is gone.
    if (offered) road.pick(2);
    EXPECT_EQ(value_of(flag::打墨叟), before + 1);
    EXPECT_EQ(主角().侠义(), offered ? 50 : 49) << "victory " << before + 1;
    EXPECT_EQ(主角().声望(), offered ? 200 : 300) << "victory " << before + 1;
    EXPECT_EQ(Style(style::自创武功).等级(), 0);
    EXPECT_FALSE(游戏数据().主角门派());
    EXPECT_TRUE(road.back_on_the_map());
  }
}

TEST(OldMaster, AtTheFifthVictorySheTradesHerStylesForOneOfHerOwnAndFoundsASect) {
  // The trade brings 3 points, and the total stops at 99: 10 becomes 13, but 98 becomes 99 and not
  // 101.
  for (const auto& [points, points_after] : {std::pair{10, 13}, {98, 99}}) {
    Waylaid road;
    set_flag(flag::打墨叟, 4);
    learn(style::太极拳);
    Style(style::太极拳).set_等级(3);
    learn(style::吐纳术);
    Style(style::拳掌攻击).set_等级(4);
    Item(item::吐纳心法).set_数量(1);
    Item(item::吐纳心法).set_修炼层数(3);
    主角().set(属性::学点, points);
    road.game.fix_battle(战斗_主地图_墨叟, 战斗结果::胜利);
    road.answer(1);
    // The same box asks twice, first for the style's name and then for the sect's. The run between
    // them lets the first one close, or the next wait could find it still on the stage.
    road.game.pick(1).run_until_shown("输入框").type("澜川剑").click("输入框/确定").run_for(100);
    road.game.run_until_shown("输入框").type("澜川派").click("输入框/确定");
    read_through(road.game);

    EXPECT_EQ(Style(style::自创武功).名称(), "澜川剑");
    EXPECT_EQ(游戏数据().主角门派(), "澜川派");
    EXPECT_EQ(Style(style::自创武功).等级(), 1);
    EXPECT_EQ(Style(style::自创武功).经验(), 0);
    for (const StyleId forgotten : {style::太极拳, style::吐纳术}) {
      EXPECT_EQ(Style(forgotten).等级(), 0);
    }
    EXPECT_EQ(Style(style::拳掌攻击).等级(), 4) << "the plain attacks stay";
    // Forgetting 吐纳术 also wipes the progress in its book, which stood at 3.
    EXPECT_EQ(Item(item::吐纳心法).修炼层数(), 0);
    EXPECT_EQ(主角().学点(), points_after);
    EXPECT_TRUE(road.back_on_the_map());
  }
}

TEST(OldMaster, ALostFightCostsHerSkillsAndEverySilverPieceButNotTheGame) {
  Waylaid road;
  // Each row is an attribute before and after. The first three lose 10 and the skills from 医疗 to
  // 暗器 lose 5, none falling below 0: 护体 goes from 8 to 0, 解毒 from 7 to 2. Silver goes entirely,
  // and 侠义 stays.
  const std::pair<属性, std::int64_t> before_and_after[][2] = {
      {{属性::力道, 50}, {属性::力道, 40}}, {{属性::身法, 3}, {属性::身法, 0}},
      {{属性::护体, 8}, {属性::护体, 0}},   {{属性::医疗, 5}, {属性::医疗, 0}},
      {{属性::用毒, 0}, {属性::用毒, 0}},   {{属性::解毒, 7}, {属性::解毒, 2}},
      {{属性::拳掌, 20}, {属性::拳掌, 15}}, {{属性::御剑, 6}, {属性::御剑, 1}},
      {{属性::暗器, 4}, {属性::暗器, 0}},   {{属性::银两, 1234}, {属性::银两, 0}},
      {{属性::侠义, 50}, {属性::侠义, 50}},
  };
  for (const auto& [before, after] : before_and_after) 主角().set(before.first, before.second);
  set_flag(flag::打墨叟, 2);
  road.game.fix_battle(战斗_主地图_墨叟, 战斗结果::失败);
  road.answer(1);
  for (const auto& [before, after] : before_and_after) {
    EXPECT_EQ(主角()[after.first], after.second)
        << names_of(after.first)[static_cast<std::size_t>(after.first)];
  }
  // Only victories are counted.
  EXPECT_EQ(value_of(flag::打墨叟), 2);
  EXPECT_TRUE(road.back_on_the_map());
}

TEST(OldMaster, KowtowsAreCountedAndTheFifthGrantsAWish) {
  struct Case {
    int before;
    int wish;  // 0: none is granted
    std::function<void()> set_up;
    std::function<void()> check;
  };
  const auto nothing = [] {};
  // Silver and points are those the loop sets before each row; the title and the style's level are
  // what a fresh game starts with.
  const auto unchanged = [] {
    EXPECT_EQ(主角().银两(), 100);
    EXPECT_EQ(主角().学点(), 10);
    EXPECT_EQ(主角().称号(), "江湖小混混");
    EXPECT_EQ(Style(style::泼墨神功).等级(), 0);
  };
  // Kowtows 4 and 6 bring nothing. At the fifth, wish 1 adds 5000 silver and wish 4 adds 5 points.
  // Wish 2 has two rows: it teaches 泼墨神功 at level 1, but must not pull a level 4 down to 1.
  for (const Case& c : {
           Case{3, 0, nothing, unchanged},
           {5, 0, nothing, unchanged},
           {4, 1, nothing, [] { EXPECT_EQ(主角().银两(), 5100); }},
           {4, 2, nothing, [] { EXPECT_EQ(Style(style::泼墨神功).等级(), 1); }},
           {4, 2, [] { Style(style::泼墨神功).set_等级(4); },
            [] { EXPECT_EQ(Style(style::泼墨神功).等级(), 4); }},
           {4, 3, nothing, [] { EXPECT_EQ(主角().称号(), "天下第一"); }},
           {4, 4, nothing, [] { EXPECT_EQ(主角().学点(), 15); }},
       }) {
    Waylaid road;
    主角().set(属性::银两, 100);
    主角().set(属性::学点, 10);
    // A function and not a value, because the table is built before this row's game exists.
    c.set_up();
    set_flag(flag::拜墨叟, c.before);
    road.answer(2);
    ASSERT_EQ(asks_to_choose(road.game), c.wish != 0) << "kowtow " << c.before + 1;
    // The last wish lies below the others, where she scrolls to it.
    if (c.wish == 4) road.game.wheel("v_dialogue/选项组", -3).run_for(300);
    if (c.wish) road.pick(c.wish);
    EXPECT_EQ(value_of(flag::拜墨叟), c.before + 1);
    c.check();
    EXPECT_EQ(road.game.fought["战斗_主地图_墨叟"], 0);
    EXPECT_TRUE(road.back_on_the_map());
  }
}

}  // namespace
}  // namespace lanchuan
