// What the rules and the story rely on in the designed rows, however those are retuned.
#include <set>

#include <gmock/gmock.h>

#include "framework/store/records.hpp"
#include "script/01_data/enumerations.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Reads the rows as plain values by their number within a table, counted from 1, without going
// through the typed views. The driver must live as long as the test, since it holds the game that
// the rows are looked up in.
struct Rows : testing::Test {
  static Value item_at(int number) { return GF::QueryName(0x10060000 + number); }
  static Value style_at(int number) { return GF::QueryName(0x10040000 + number); }
  static ValueList list(const Value& value) { return value.as_table()->elements(); }

  // Takes one field out of each row, in row order. The field may be a position, as in a step of an
  // animation, or a name such as 需经验.
  static ValueList column(const Value& rows, const Value& field) {
    ValueList values;
    for (const Value& row : list(rows)) values.push_back(row[field]);
    return values;
  }

  GameDriver game;
};

TEST_F(Rows, EveryItemStandsOnItsPageAndDoesWhatItsKindShould) {
  const std::set<std::string> kinds_of_page[] = {
      {"武器", "防具", "暗器"}, {"丹药"}, {"事件"}, {"秘籍"}};
  std::set<std::string> names;
  for (int number = 1; number <= 64; ++number) {
    const Value item = item_at(number);
    ASSERT_TRUE(item.is_table()) << number;
    SCOPED_TRACE(item["名称"]);
    const std::string kind = item["类型"].as_text();
    // A page holds 16 items: 16 gives (16 - 1) / 16 = 0, the first page, and 17 gives 1, the
    // second.
    EXPECT_TRUE(kinds_of_page[(number - 1) / 16].contains(kind));
    EXPECT_EQ(item["数量"], 0);
    // Names must differ, except that 空 may stand in several rows.
    EXPECT_TRUE(names.insert(item["名称"].as_text()).second || item["名称"] == "空");
    if (kind == "秘籍") {
      EXPECT_EQ(list(item["修炼效果"]).size(), 5u);
    }
    // A medicine has a single table of effects, wrapped here as a list of one, and a scripture has
    // one for each of its five layers. Other kinds give an empty list, so the loop passes them by.
    for (const Value& effect : kind == "丹药"   ? ValueList{item["药物效果"]}
                               : kind == "秘籍" ? list(item["修炼效果"])
                                                : ValueList()) {
      EXPECT_FALSE(effect.as_table()->fields().empty());
    }
  }
  EXPECT_TRUE(item_at(65).is_nothing());
}

TEST_F(Rows, EveryStyleCanBeUsedAndTrainedWithoutFreezingHer) {
  std::set<Value, KeyOrder> types, icons;
  for (int number = 1; number <= 43; ++number) {
    const Value style = style_at(number);
    ASSERT_TRUE(style.is_table()) << number;
    SCOPED_TRACE(style["名称"]);
    types.insert(style["效果类型"]);
    EXPECT_TRUE(icons.insert(style["图标"]).second);
    // Styles 1, 2 and 33 to 43 start at level 1, the others at 0.
    EXPECT_EQ(style["等级"], number <= 2 || number > 0x20 ? 1 : 0);
    EXPECT_THAT(style["需集气"].as_integer(), AllOf(Ge(2), Le(6)));

    const ValueList steps = column(style["动画"], 1);
    // Two damage steps would show the damage twice, and none would leave the blow without any, so
    // the count must be exactly one.
    EXPECT_EQ(std::ranges::count(steps, "战斗系统_播放人物动作"), 1);
    EXPECT_EQ(std::ranges::count(steps, "战斗系统_显示伤害"), 1);

    // These are styles 33 to 38, which have a single effect and so nothing to compare between
    // levels.
    const bool spends_an_item = number > 0x20 && number <= 0x26;
    EXPECT_EQ(style["需物品"].is_table(), spends_an_item);
    EXPECT_EQ(list(style["效果"]).size(), spends_an_item ? 1u : number == 8 ? 11u : 10u);
    // Each step up leads from one effect to the next, so ten effects need nine steps.
    EXPECT_EQ(list(style["效果"]).size(), list(style["升级"]).size() + 1);
    if (spends_an_item) continue;
    for (const ValueList& rising :
         {column(style["升级"], "需经验"), column(style["效果"], "基准值")}) {
      EXPECT_GT(rising[0].as_number(), 0);
      // The search stops at the first neighbours that do not rise, so 5, 5 would fail as well as
      // 5, 4. Reaching the end proves a strict rise.
      EXPECT_EQ(std::ranges::adjacent_find(rising, std::greater_equal(), &Value::as_number),
                rising.end());
    }
  }
  for (const std::string_view type : names_of(效果类型{}))
    EXPECT_TRUE(types.contains(type)) << type;
  EXPECT_EQ(style_at(0x28)["效果类型"], "洗髓");
}

TEST_F(Rows, MedicinesThatSheTakesInBattleOnlyRestore) {
  // Any other field, such as one that raises a maximum, would fail here.
  for (int number = 0x23; number <= 0x26; ++number) {
    for (const auto& [field, share] : style_at(number)["需物品"]["药物效果"].as_table()->fields()) {
      EXPECT_TRUE(field == "加生命%" || field == "加内力%") << number << " " << field;
    }
  }
}

TEST_F(Rows, ScripturesTeachTheStylesThatNoSceneDoes) {
  ValueList taught;
  // Items 49 to 64 fill the fourth page, the one for scriptures.
  for (int number = 0x31; number <= 0x40; ++number) taught.push_back(item_at(number)["练出武功"]);
  for (const int number : {0x13, 0x14, 0x1a, 0x1b, 0x1e}) {
    EXPECT_THAT(taught, testing::Contains(style_at(number))) << number;
  }
}

TEST_F(Rows, ThePlainAttackLandsAThirdOfASecondAfterItStarts) {
  const Value steps = GF::QueryName(style::拳掌攻击)["动画"];
  // Each delay counts from the step before, so the damage falls at 0 + 83 + 250 = 333
  // milliseconds.
  EXPECT_THAT(column(steps, 2), ElementsAre(0, 83, 250));
  EXPECT_THAT(column(steps, 3), ElementsAre(5, 0x49000019, Value()));
  EXPECT_THAT(column(steps, "n"), ElementsAre(2, 2, 2));
}

}  // namespace
}  // namespace lanchuan
