/*
 * Checks how styles are learnt and forgotten, and what range of damage one use of a style gives.
 * The tests put figures on the heroine through give_her or on the opponent through 对手(), then call
 * the rules, which read that shared state instead of taking it as arguments. A RulesRig is
 * therefore built first in every test.
 */
#include <set>

#include "rules/rules_rig.hpp"

namespace lanchuan {
namespace {

using enum 属性;
using testing::ElementsAre;
using testing::FieldsAre;

// A style of that type with the same figures at each level up to its own.
Style style_with(std::string_view type, int level, const TableRef& power) {
  const TableRef levels = make_list(ValueList(level, power));
  return Style(make_record({{"效果类型", type}, {"等级", level}, {"效果", levels}}));
}

TEST(Styles, LearningAgainCostsNothingAndForgettingSparesWhatIsOnNoTab) {
  RulesRig rig;
  for (const StyleId id : {style::形意拳, style::太玄经神功}) {
    EXPECT_FALSE(通用_检查武功(id));
    通用_学会武功(id);
    EXPECT_TRUE(通用_检查武功(id));
    EXPECT_FALSE(通用_检查武功(id, 2));
    Style(id).set_等级(3);
    Style(id).set_经验(40);
    通用_学会武功(id);
    EXPECT_EQ(Style(id).等级(), 3);
    EXPECT_EQ(Style(id).经验(), 40);
  }

  // Level 1 set by hand already counts as knowing it, so its survival below shows that forgetting
  // passed it over.
  Style(style::飞镖).set_等级(1);
  通用_遗忘所有武功();
  for (const StyleId id : {style::形意拳, style::太玄经神功}) {
    EXPECT_FALSE(通用_检查武功(id));
    EXPECT_EQ(Style(id).经验(), 0);
  }
  EXPECT_TRUE(通用_检查武功(style::剑术攻击));
  EXPECT_TRUE(通用_检查武功(style::飞镖));
}

TEST(Damage, ThePlainAttackGrowsCertainWithMastery) {
  RulesRig rig;
  const Style attack = style::拳掌攻击;
  give_her({{拳掌, 20}, {力道1, 30}});
  EXPECT_THAT(通用_计算武功伤害(attack), FieldsAre(25, 55));

  give_her({{拳掌, 100}, {力道1, 200}});
  for (const auto& [level, damage] : {std::pair{10, 820}, {0, 0}, {11, 0}}) {
    attack.set_等级(level);
    EXPECT_THAT(通用_计算武功伤害(attack), FieldsAre(damage, damage)) << "level " << level;
  }
}

TEST(Damage, EachEffectTypeHasItsRule) {
  // Poison adds 10.5, skill 45.5, and chivalry 7 below level 10 and 14 from there on.
  const struct {
    const char* type;
    int level, lowest, highest;
  } cases[] = {
      {"通常", 9, 163, 203},         {"通常", 10, 170, 210},
      {"通常(大随机)", 9, 117, 202}, {"通常(大随机)", 10, 170, 210},
      {"通常(小随机)", 9, 163, 203}, {"通常(小随机)", 10, 210, 210},
      {"闻所未闻", 9, 163, 203},     {"通常(内功)", 3, 100, 100},
      {"寒冰真气", 3, 100, 100},     {"北冥神功", 3, 100, 100},
      {"太玄神功", 3, 100, 400},     {"吐纳术", 3, 35, 35},
      {"绝招", 3, 44, 44},
  };
  RulesRig rig;
  give_her({{拳掌, 30}, {御剑, 31}, {用毒, 21}, {暗器, 30}, {医疗, 35}, {侠义, 59}, {力道1, 40}});
  // At level 9 the parts add up to 100 + 10.5 + 45.5 + 7 = 163, and her 力道1 of 40 lifts the upper
  // end to 203. At level 10 chivalry gives 14, hence 170 to 210.
  const TableRef power = make_record(
      {{"基准值", 100}, {"拳掌系数", 1}, {"御剑系数", 0.5}, {"用毒系数", 0.5}, {"侠义系数", 7}});
  for (const auto& [type, level, lowest, highest] : cases) {
    EXPECT_THAT(通用_计算武功伤害(style_with(type, level, power)), FieldsAre(lowest, highest))
        << type << level;
  }
}

TEST(Damage, AnItemArtIgnoresItsLevel) {
  RulesRig rig;
  give_her({{暗器, 50}, {用毒, 20}, {力道1, 40}});
  for (const auto& [type, damage] : {std::pair{"飞镖", 88}, {"生死符", 900}, {"吃药", 0}}) {
    // Level 0 leaves the list of figures empty, and there the plain attack of the mastery test
    // deals nothing.
    const Style art = style_with(type, 0, nullptr);
    Value(art).set("需物品", Item(item::飞镖));
    EXPECT_THAT(通用_计算武功伤害(art), FieldsAre(damage, damage)) << type;
  }
}

TEST(Damage, BorrowedForceIsDrawnFromTheOpponentsAttack) {
  RulesRig rig;
  give_her({{力道1, 0}});
  对手().set(对手属性::攻击伤害下限, 10);
  对手().set(对手属性::攻击伤害上限, 12);
  const Style yielding = style_with("通常", 1, make_record({{"太极系数", 2}}));
  std::set<std::int64_t> seen;
  // The opponent's 10, 11 or 12 is drawn first and doubled afterwards, so 21 and 23 must not turn
  // up.
  for (int use = 0; use < 100; ++use) seen.insert(通用_计算武功伤害(yielding).lowest);
  EXPECT_THAT(seen, ElementsAre(20, 22, 24));
}

}  // namespace
}  // namespace lanchuan
