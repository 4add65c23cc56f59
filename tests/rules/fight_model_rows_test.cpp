/*
 * Checks the rows of fight models and their action sequences, in which each step holds a program's
 * name at 1, its delay at 2 and its first argument at 3.
 */
#include <set>

#include <gmock/gmock.h>

#include "script/01_data/model_ids.hpp"
#include "script/01_data/views/fight_model.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

// The argument of each step of that kind.
ValueList arguments_of(const TableRef& sequence, std::string_view kind) {
  ValueList arguments;
  for (const Value& step : sequence->elements()) {
    if (step[1] == kind) arguments.push_back(step[3]);
  }
  return arguments;
}

FightModel model_at(std::uint32_t row) { return ModelId{0x10030000 + row}; }

TEST(FightModels, NoneCanFreezeOrStallABattle) {
  GameDriver game;
  std::set<绝招类型> kinds;
  for (int row = 2; row <= 37; ++row) {
    SCOPED_TRACE(row);
    const FightModel model = model_at(row);
    kinds.insert(model.绝招类型());
    for (const int which : {0, 1, 2, 3}) {
      const TableRef sequence = model.sequence(static_cast<战斗动作>(which));
      // Only the ultimate may lack a sequence, and then its rate of use must be 0.
      if (which == 2 && !sequence) {
        EXPECT_EQ(model.绝招使用率(), 0);
        EXPECT_EQ(model.绝招类型(), 绝招类型::通常);
        continue;
      }
      // Exactly one step plays the movement, and its number follows from the row: row 2 with
      // action 1 needs 101.
      EXPECT_THAT(arguments_of(sequence, "战斗系统_播放人物动作"),
                  testing::ElementsAre((row - 1) * 100 + which));
      // The comparison counts as 0 or 1, so actions 1 and 2 show damage once and actions 0 and 3
      // not at all.
      EXPECT_EQ(arguments_of(sequence, "战斗系统_显示伤害").size(), which == 1 || which == 2);
    }
  }
  // The rows together must use as many kinds of ultimate as the enumeration names.
  EXPECT_EQ(kinds.size(), names_of(绝招类型{}).size());

  // Their battles give them no figures for an ultimate, or none for anything else.
  for (const int row : {0x03, 0x06, 0x0d, 0x14, 0x15, 0x16})
    EXPECT_EQ(model_at(row).绝招使用率(), 0);
  for (const int row : {0x0a, 0x10}) EXPECT_EQ(model_at(row).绝招使用率(), 1);
  for (const int row : {0x0a, 0x10, 0x19, 0x22})
    EXPECT_EQ(model_at(row).绝招类型(), 绝招类型::通常);
}

TEST(FightModels, EachStepWaitsFromTheOneBeforeIt) {
  GameDriver game;
  ValueList delays;
  for (const Value& step : FightModel(model::阿紫).sequence(战斗动作::绝招动作)->elements())
    delays.push_back(step[2]);
  // Added up, the steps fall at 0, 583, 1000 and 1417.
  EXPECT_THAT(delays, testing::ElementsAre(0, 583, 417, 417));
}

}  // namespace
}  // namespace lanchuan
