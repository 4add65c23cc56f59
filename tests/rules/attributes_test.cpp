/*
 * Checks how the heroine's numbers are changed, tested, rolled at the start and summed with her
 * equipment. Each test builds its own RulesRig, writes starting values directly with set or
 * give_her, calls the shared rules and reads the results back. The rig's list of shown things
 * tells whether a change also redrew the status bar. Values in effect, such as 力道1, are worked out
 * by 通用_更新人物装备属性.
 */
#include <cmath>
#include <set>

#include "rules/rules_rig.hpp"

namespace lanchuan {
namespace {

using enum 属性;
using enum 方式;
using testing::ElementsAre;
using testing::IsEmpty;

// 20 less 0.5 is 19.5 and gives 19. A product or quotient under 1 ends at 1, as 21 / 50 does,
// while a subtraction may reach 0. 杀孽 passes a million without being limited.
TEST(Attributes, AChangeIsRoundedDownAndLimited) {
  const struct {
    属性 attribute;
    int from;
    方式 mode;
    double value;
    int to;
  } cases[] = {
      {生命, 20, 增减, 7.5, 27},  {生命, 20, 增减, -0.5, 19}, {生命, 25, 增减, 100, 30},
      {内力, 0, 设为, 99999, 10}, {银两, 20, 增减, -50, 0},   {银两, 20, 扣除, 5, 15},
      {银两, 21, 除以, 2, 10},    {银两, 21, 除以, 50, 1},    {杀孽, 999'999, 增减, 2, 1'000'001},
      {等级, 100, 增减, 1, 100},  {学点, 98, 增减, 5, 99},    {声望, 0, 乘以, 0.9, 1},
      {声望, 15, 乘以, 0.9, 13},  {力道, 15, 设为, -5, 0},
  };
  RulesRig rig;
  for (const auto& [attribute, from, mode, value, to] : cases) {
    主角().set(attribute, from);
    通用_变更人物属性(attribute, mode, value);
    EXPECT_EQ(通用_获取人物属性(attribute), to)
        << name_of(attribute) << from << name_of(mode) << value;
  }
}

TEST(Attributes, ALoweredMaximumTakesHoldAtTheNextChangeEvenInAnUnknownMode) {
  RulesRig rig;
  通用_变更人物属性(生命上限, 增减, -10);
  EXPECT_EQ(主角().生命(), 30);
  // The call goes by name because 平方 is no value of the enumeration. It alters nothing itself, yet
  // still limits life to the new maximum, 30 - 10 = 20.
  GF::call("通用_变更人物属性", "生命", "平方", 3);
  EXPECT_EQ(主角().生命(), 20);
  EXPECT_THAT(rig.take_shown(), ElementsAre("status bar", "status bar"));

  // A missing value leaves life alone, and neither call here redraws the status bar.
  通用_变更人物属性(生命, 设为, std::nullopt);
  通用_变更人物属性(声望, 增减, 1);
  EXPECT_EQ(主角().生命(), 20);
  EXPECT_THAT(rig.take_shown(), IsEmpty());
}

TEST(Attributes, AChangeWithoutAResultIsAnError) {
  RulesRig rig;
  EXPECT_THROW(通用_变更人物属性(银两, 除以, 0), ScriptError);
  EXPECT_THROW(通用_变更人物属性(银两, 设为, std::nan("")), ScriptError);
  EXPECT_EQ(主角().银两(), 0);
}

TEST(Attributes, BoundsAreInclusiveAndNothingLiesWithinNone) {
  RulesRig rig;
  give_her({{等级, 10}});
  EXPECT_TRUE(通用_检查人物属性(等级));
  EXPECT_TRUE(通用_检查人物属性(等级, 10, 10));
  EXPECT_FALSE(通用_检查人物属性(等级, 11));
  EXPECT_FALSE(通用_检查人物属性(等级, std::nullopt, 9));
  // 力道1 has no value before the equipment is first summed, so the check fails even without bounds.
  EXPECT_FALSE(通用_检查人物属性(力道1));
  EXPECT_EQ(通用_获取人物属性(力道1), std::nullopt);
}

TEST(Attributes, TheStartingRollCoversItsRanges) {
  const std::map<属性, std::pair<std::int64_t, std::int64_t>> ranges = {
      {生命上限, {30, 60}}, {内力上限, {10, 55}}, {力道, {5, 30}}, {解毒, {5, 30}},
      {悟性, {10, 100}},    {福缘, {10, 100}},    {侠义, {50, 50}}};
  RulesRig rig;
  // The sets are sorted, so their first and last elements are the extremes met in 2000 rolls, and
  // both ends of each range must turn up.
  std::map<属性, std::set<std::int64_t>> seen;
  for (int roll = 0; roll < 2000; ++roll) {
    通用_重设初始属性();
    ASSERT_EQ(主角().生命(), 主角().生命上限());
    ASSERT_EQ(主角().内力(), 主角().内力上限());
    for (const auto& [attribute, range] : ranges) seen[attribute].insert(主角()[attribute]);
  }
  for (const auto& [attribute, values] : seen) {
    EXPECT_EQ(std::pair(*values.begin(), *values.rbegin()), ranges.at(attribute))
        << name_of(attribute);
  }
  EXPECT_THAT(rig.take_shown(), IsEmpty());
}

TEST(Attributes, EquipmentAddsToTheValuesInEffect) {
  RulesRig rig;
  give_her({{力道, 10}, {护体, 8}, {身法, 40}, {身法1, 3}});
  主角().set_武器(item::铁剑);
  主角().set_防具(item::布衣);
  // The sword adds 25 to 10 and the clothes 30 to 8. The sum starts from the plain value, so the
  // old 身法1 of 3 gives way to 40.
  通用_更新人物装备属性();
  EXPECT_EQ(主角().力道1(), 35);
  EXPECT_EQ(主角().护体1(), 38);
  EXPECT_EQ(主角().身法1(), 40);

  主角().set_武器(std::nullopt);
  通用_更新人物装备属性();
  EXPECT_EQ(主角().力道1(), 10);

  // However her records came to hold such numbers, the sums stop at the end of their range.
  主角().set(护体, std::numeric_limits<std::int64_t>::max() - 10);
  // She still wears the clothes, whose 30 would carry a value 10 short of the maximum past it.
  通用_更新人物装备属性();
  EXPECT_EQ(主角().护体1(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace lanchuan
