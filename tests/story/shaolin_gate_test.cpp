#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

// A fresh game at the gate of the temple, with the places it leads to standing in.
struct Gate {
  explicit Gate(std::int64_t agility = 100) {
    game.stand_in({"剧情_主地图", "剧情_少林寺_拜师"});
    主角().set(属性::身法, agility);
  }
  // Asks the monk at the gate and gives him an answer.
  StoryRig& answer(int option) {
    game.enter(剧情_少林寺).click("僧人");
    game.read_on().pick(option);
    return game.read_on();
  }
  // Past the gate and into the hall, to the shelf that the draw picks.
  StoryRig& search(std::int64_t shelf) {
    game.fix_draws({1, 2, 1, 2, shelf});
    return answer(3);
  }
  std::string ends_at() {
    game.run_for(100);
    return game.arrived_at();
  }

  StoryRig game;
};

TEST(ShaolinGate, TakesInOnlyThoseOfNoSectOrOfTheCult) {
  for (const auto& [sect, place] : {std::pair{"无门派", "剧情_少林寺_拜师"},
                                    {"明教", "剧情_少林寺_拜师"},
                                    {"华山派", "剧情_少林寺"},
                                    {"武当派", "剧情_少林寺"}}) {
    Gate gate;
    主角().set_门派(sect);
    gate.answer(1);
    EXPECT_EQ(gate.ends_at(), place) << sect;
  }
}

TEST(ShaolinGate, PassingByOrLeavingKeepsHerOutside) {
  Gate gate;
  gate.answer(2);
  EXPECT_EQ(gate.ends_at(), "剧情_少林寺");
  EXPECT_TRUE(gate.game.shows("僧人")) << "the gate still waits";
  gate.game.click("离开");
  EXPECT_EQ(gate.ends_at(), "剧情_主地图");
}

// Each roll passes only when the monk's draw lies strictly below hers; every failure ends on the
// map without a find. With no agility at all her draw is 1, and she is always caught.
TEST(ShaolinGate, SneakingPastTheGateAndIntoTheHallTakesTwoRolls) {
  struct Case {
    std::int64_t agility;
    std::vector<std::int64_t> draws;  // gate, hers, hall, hers, shelf
    bool finds;
  };
  for (const Case& c : {Case{5, {4, 5, 1, 2, 6}, true},
                        {5, {5, 5}, false},
                        {5, {1, 5, 5, 5}, false},
                        {50, {49, 50, 50, 50}, false},
                        {0, {1, 1}, false},
                        {1, {1, 1}, false}}) {
    Gate gate(c.agility);
    for (const std::int64_t draw : c.draws) gate.game.fix_draws({draw});
    gate.answer(3);
    EXPECT_EQ(knows(style::拈花指), c.finds) << "agility " << c.agility;
    EXPECT_EQ(gate.ends_at(), "剧情_主地图") << "agility " << c.agility;
  }
}

TEST(ScriptureHall, TheShelvesHoldSutrasArtsAndTheLastScripture) {
  // What she already has, and what she leaves with.
  struct Holdings {
    std::int64_t finger_level = 0;
    bool scripture = false;
    std::int64_t layers = 0;
    std::int64_t monk_wins = 1;
    std::int64_t marrow = 1;
    bool operator==(const Holdings&) const = default;
  };
  const Holdings ready{10, true, 5, 6, 1};
  struct Case {
    std::int64_t shelf;
    Holdings before, after;
  };
  const std::vector<Case> cases = {
      {1, {}, {}},
      {5, {}, {}},
      {8, ready, ready},
      {9, {}, {}},
      {6, {}, {.finger_level = 1}},
      {6, {.scripture = true}, {.finger_level = 1, .scripture = true}},
      {6, {.finger_level = 3}, {.finger_level = 3, .scripture = true}},
      {7, ready, {10, true, 5, 6, 2}},
      {7, {10, true, 5, 7, 1}, {10, true, 5, 7, 1}},
      {7, {10, true, 5, 6, 2}, {10, true, 5, 6, 2}},
      {7, {9, true, 5, 6, 1}, {9, true, 5, 6, 1}},
      {7, {10, true, 4, 6, 1}, {10, true, 4, 6, 1}},
  };
  for (const Case& c : cases) {
    Gate gate;
    Style(style::拈花指).set_等级(c.before.finger_level);
    Item(item::易筋经).set_数量(c.before.scripture ? 1 : 0);
    Item(item::易筋经).set_修炼层数(c.before.layers);
    主角().set(属性::扫地僧, c.before.monk_wins);
    主角().set(属性::洗髓经, c.before.marrow);
    gate.search(c.shelf);
    const Holdings after{Style(style::拈花指).等级(), Item(item::易筋经).数量() > 0,
                         Item(item::易筋经).修炼层数(), 主角()[属性::扫地僧], 主角()[属性::洗髓经]};
    EXPECT_TRUE(after == c.after) << "shelf " << c.shelf;
    EXPECT_EQ(gate.ends_at(), "剧情_主地图") << "shelf " << c.shelf;
  }
}

// Only wins in a row count: a loss or a flight starts the run again, and neither ends the game.
TEST(NamelessMonk, CountsHerWinsInARow) {
  struct Case {
    std::int64_t wins;
    int answer;
    战斗结果 result;
    std::int64_t wins_after;
  };
  for (const Case& c : {Case{1, 1, 战斗结果::胜利, 2},
                        {5, 1, 战斗结果::胜利, 6},
                        {6, 1, 战斗结果::胜利, 7},
                        {4, 1, 战斗结果::失败, 1},
                        {4, 2, 战斗结果::胜利, 1}}) {
    Gate gate;
    Style(style::拈花指).set_等级(1);
    Item(item::易筋经).set_数量(1);
    主角().set(属性::扫地僧, c.wins);
    gate.game.fix_battle(战斗_少林_无名僧, c.result);
    gate.search(6).pick(c.answer);
    gate.game.read_on();
    EXPECT_EQ(主角()[属性::扫地僧], c.wins_after) << c.wins << " then " << c.answer;
    EXPECT_EQ(gate.game.fought["战斗_少林_无名僧"], c.answer == 1 ? 1 : 0);
    EXPECT_FALSE(gate.game.shows("重新开始"));
    EXPECT_EQ(gate.ends_at(), "剧情_主地图");
  }
}

}  // namespace
}  // namespace lanchuan
