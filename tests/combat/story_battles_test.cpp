/*
 * Checks the table of story battles without fighting them: the figures each opponent would start
 * with, the names they are called by, who may be fled from, and the lines spoken on victory. The
 * fixture loads the tables and programs into a runtime on a test host. A test then sets the
 * heroine's attributes and has the battle's amounts worked out through its scaling, so the
 * attributes must be set before the figures are read.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "framework/runtime.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama_combat/battles.hpp"
#include "script/modules.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The eight attributes in the order in which a battle sets them, then the three rewards.
using Figures = std::array<double, 11>;

// A name missing from the table throws with that name in the message, instead of reading past the
// end of the table.
const Battle& battle_named(std::string_view name) {
  const auto found = std::ranges::find(story_battles, name, &Battle::name);
  if (found == std::end(story_battles)) throw std::out_of_range(std::string(name));
  return *found;
}

// The game's tables and common programs, and the story battles beside them.
struct StoryBattles : testing::Test {
  // The members below are built before this body runs, so the runtime already exists when the
  // tables and programs are loaded.
  StoryBattles() {
    load_gf();
    load_data_modules();
    load_programs();
    load_story_battles();
    load_battle_tour();
  }

  // What the battle would hand to the combat system, which rounds it as it stores it.
  static Figures figures_of(std::string_view name, std::optional<double> percent = {}) {
    const Battle& battle = battle_named(name);
    // Worked out once and shared by all eleven amounts, from her attributes as they stand at this
    // call.
    const Scaling scaling = scaling_for(battle, percent);
    Figures figures;
    // The order here must match Figures and the rows of every table below, since the values are
    // compared by position alone. The eleven amounts fill the whole array.
    std::ranges::transform(
        std::array{battle.生命, battle.内力, battle.身法, battle.攻击伤害.下限,
                   battle.攻击伤害.上限, battle.绝招伤害.下限, battle.绝招伤害.上限,
                   battle.绝招耗内, battle.声望, battle.银两, battle.经验},
        figures.begin(), [&scaling](const Amount& figure) { return worth(figure, scaling); });
    return figures;
  }

  // Declared before the runtime because members are built in order and the runtime is given the
  // host.
  TestHost host;
  Runtime runtime{host};
};

// Each row gives her level and the figures expected at it. Growth may come in steps: 战斗_论剑_乔峰 has
// 10000 life at level 4, 20000 at 5 and 210000 at 100, which is 1, 2 and 21 times the first.
// Figures of one opponent need not grow together: the tiger's life and blows reach 17.5 times
// their start at level 100, while its agility stays at 15.
TEST_F(StoryBattles, OpponentsThatGrowWithHerLevelReadItAsTheyBegin) {
  const struct {
    std::string_view battle;
    int level;
    Figures figures;
  } cases[] = {
      {"战斗_主地图_老虎", 1, {300, 5, 15, 70, 80, 0, 0, 10, 0, 0, 75}},
      {"战斗_主地图_老虎", 100, {5250, 5, 15, 1225, 1400, 0, 0, 10, 0, 0, 1325}},
      {"战斗_主地图_毛贼", 1, {1800, 50, 35, 80, 90, 0, 0, 10, 0, 10, 45}},
      {"战斗_主地图_毛贼", 100, {12600, 50, 35, 560, 630, 0, 0, 10, 0, 170, 1530}},
      {"战斗_主地图_恶贼", 100, {19800, 13200, 65, 605, 825, 0, 0, 10, 0, 420, 1575}},
      {"战斗_主地图_恶霸", 1, {11700, 120, 75, 540, 600, 0, 0, 10, 0, 110, 155}},
      {"战斗_主地图_恶霸", 100, {50700, 520, 75, 2340, 2600, 0, 0, 10, 0, 660, 3255}},
      {"战斗_主地图_墨叟", 1, {9000, 4800, 100, 600, 900, 1200, 1800, 450, 0, 0, 6000}},
      {"战斗_主地图_墨叟", 100, {69000, 36800, 100, 4600, 6900, 9200, 13800, 3450, 0, 0, 46000}},
      {"战斗_少林_僧人2", 100, {11000, 2200, 69, 715, 880, 0, 0, 10, 0, 0, 1575}},
      {"战斗_嵩山_弟子", 100, {10200, 450, 45, 850, 935, 1190, 1360, 50, 0, 0, 425}},
      // Odd factors halve to a fraction, which the combat system rounds up.
      {"战斗_剑冢_巨雕2", 1, {2140, 2.5, 95, 520, 620, 0, 0, 10, 0, 0, 300}},
      {"战斗_剑冢_巨雕2", 10, {4280, 5, 95, 520, 620, 0, 0, 10, 0, 0, 600}},
      {"战斗_剑冢_巨雕2", 100, {23540, 27.5, 95, 520, 620, 0, 0, 10, 0, 0, 3300}},
      {"战斗_百花谷_周伯通", 9, {13500, 9000, 95, 620, 710, 900, 990, 0, 0, 0, 400}},
      {"战斗_百花谷_周伯通", 100, {13500, 9000, 95, 620, 710, 900, 990, 0, 0, 0, 4400}},
      {"战斗_论剑_乔峰", 4, {10000, 12500, 91, 1000, 1250, 1250, 2000, 250, 200, 0, 15000}},
      {"战斗_论剑_乔峰", 5, {20000, 25000, 91, 2000, 2500, 2500, 4000, 500, 200, 0, 15000}},
      {"战斗_论剑_乔峰",
       100,
       {210000, 262500, 91, 21000, 26250, 26250, 42000, 5250, 200, 0, 15000}},
      {"战斗_论剑_东方不败",
       100,
       {262500, 199500, 99, 17010, 17955, 26250, 27825, 0, 400, 0, 8000}},
      {"战斗_论剑_无名僧", 10, {42000, 52500, 100, 27000, 27750, 3750, 6000, 300, 0, 0, 28000}},
      {"战斗_论剑_墨叟", 100, {630000, 630000, 100, 12600, 14700, 18900, 21000, 3150, 0, 0, 42000}},
  };
  for (const auto& [battle, level, figures] : cases) {
    主角().set(属性::等级, level);
    // Compared exactly and before any rounding, so a half such as 2.5 must come out as 2.5.
    EXPECT_EQ(figures_of(battle), figures) << battle << " at level " << level;
  }
}

// The share is a fraction, not a number out of a hundred: 0.5 turns 1500 life into 750 and an
// agility of 85 into 42.5. It scales the experience won as well, 150 to 75. With no share given
// the opponent has its full strength.
TEST_F(StoryBattles, TheCallerAsksForAShareOfTheMastersStrength) {
  const struct {
    std::string_view battle;
    std::optional<double> percent;
    Figures figures;
  } cases[] = {
      {"战斗_衡阳武馆_馆主", 0.5, {750, 325, 42.5, 100, 100, 175, 175, 25, 0, 0, 75}},
      {"战斗_衡阳武馆_馆主", 0.2, {300, 130, 17, 40, 40, 70, 70, 10, 0, 0, 30}},
      {"战斗_衡阳武馆_馆主", {}, {1500, 650, 85, 200, 200, 350, 350, 50, 0, 0, 150}},
      // His agility stays whole.
      {"战斗_侠客岛_岛主2", 0.5, {29000, 22500, 75, 675, 800, 1600, 1600, 1500, 0, 0, 2500}},
      {"战斗_侠客岛_岛主2", 0.2, {11600, 9000, 75, 270, 320, 640, 640, 600, 0, 0, 1000}},
      {"战斗_侠客岛_岛主2", {}, {58000, 45000, 75, 1350, 1600, 3200, 3200, 3000, 0, 0, 5000}},
  };
  for (const auto& [battle, percent, figures] : cases) {
    EXPECT_EQ(figures_of(battle, percent), figures) << battle << " at " << percent.value_or(1);
  }
}

// Life, inner force and the ultimate's damage are multiplied by the count, up to five: 28000 life
// becomes 140000 at 5 and is the same at 7. The plain blows, the ultimate's cost and the
// experience do not change.
TEST_F(StoryBattles, TheNamelessMonkStopsGrowingAtHerFifthWin) {
  const struct {
    int wins;
    Figures figures;
  } cases[] = {
      {1, {28000, 35000, 100, 18000, 18500, 2500, 4000, 100, 0, 0, 28000}},
      {5, {140000, 175000, 100, 18000, 18500, 12500, 20000, 100, 0, 0, 28000}},
      {7, {140000, 175000, 100, 18000, 18500, 12500, 20000, 100, 0, 0, 28000}},
  };
  for (const auto& [wins, figures] : cases) {
    主角().set(属性::扫地僧, wins);
    EXPECT_EQ(figures_of("战斗_少林_无名僧"), figures) << "after " << wins;
  }
}

// The antidote is subtracted from all four damage bounds, with no floor at zero. The lower plain
// bound starts from 120, so it gives 90 at 30, 0 at 120 and -180 at 300.
TEST_F(StoryBattles, HerAntidoteWeakensAzisBlowsEvenBelowNothing) {
  const struct {
    int antidote;
    Figures figures;
  } cases[] = {
      {30, {800, 500, 70, 90, 100, 250, 300, 18, 0, 0, 300}},
      {120, {800, 500, 70, 0, 10, 160, 210, 18, 0, 0, 300}},
      {300, {800, 500, 70, -180, -170, -20, 30, 18, 0, 0, 300}},
  };
  for (const auto& [antidote, figures] : cases) {
    主角().set(属性::解毒, antidote);
    EXPECT_EQ(figures_of("战斗_破庙_阿紫"), figures) << "with " << antidote;
  }
}

TEST_F(StoryBattles, TheBouncerIsAsQuickAsADrawFromOneToAHundred) {
  std::set<double> agilities;
  // Index 2 is the agility. It is drawn again at each reading, so fifty readings must give more
  // than one value; the set is sorted, so its ends are the least and the greatest.
  for (int fight = 0; fight < 50; ++fight) agilities.insert(figures_of("战斗_衡阳_打手")[2]);
  EXPECT_GE(*agilities.begin(), 1);
  EXPECT_LE(*agilities.rbegin(), 100);
  EXPECT_GT(agilities.size(), 1u);
}

TEST_F(StoryBattles, EachFightAnswersToItsOwnNameAndOnlyTheRoadsideOnesLetHerFlee) {
  std::set<std::string_view> names;
  std::set<std::string_view> fleeing;
  for (const Battle& battle : story_battles) {
    names.insert(battle.name());
    EXPECT_TRUE(GF::api().find(battle.name())) << battle.name();
    // A battle that leaves the choice unset counts here as one she cannot flee.
    if (battle.允许逃跑.value_or(false)) fleeing.insert(battle.name());
  }
  // Equal names would merge in the set and bring the count below 79, so a new battle needs a name
  // of its own and a new count here.
  EXPECT_THAT(names, SizeIs(79));
  EXPECT_THAT(fleeing, UnorderedElementsAre("战斗_主地图_老虎", "战斗_主地图_毛贼",
                                            "战斗_主地图_恶贼", "战斗_主地图_恶霸", "战斗_练功"));
  // The tour is loaded separately and is not found through the loop over the table.
  EXPECT_TRUE(GF::api().find("战斗_序_战斗教学"));
  for (const std::string_view master : {"战斗_衡阳武馆_馆主", "战斗_侠客岛_岛主2"}) {
    EXPECT_THAT(GF::api().find(master)->parameters, ElementsAre("percent_功力")) << master;
  }
}

TEST_F(StoryBattles, SixtyLinesOfVictoryEachFitOnePage) {
  std::set<std::string_view> lines;
  for (const Battle& battle : story_battles) {
    lines.insert(battle.胜利台词);
    // A line must come back as a single page; the assertion stops the test before an empty list
    // could be indexed.
    const TextList pages = 对话系统_文本分段(std::string(battle.胜利台词), 3, 21);
    ASSERT_THAT(pages, SizeIs(1)) << battle.name();
    // The first and last break are at the same place when there is one, and both searches give
    // npos when there is none. Two breaks would differ and fail.
    EXPECT_EQ(pages[0].find("[br]"), pages[0].rfind("[br]")) << "more than two rows: " << pages[0];
  }
  // Fewer than the 79 battles, because some share their line.
  EXPECT_THAT(lines, SizeIs(60));
}

}  // namespace
}  // namespace lanchuan
