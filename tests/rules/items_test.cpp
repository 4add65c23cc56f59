/*
 * Checks how items are counted, equipped, taken as medicine, trained and picked from a click. The
 * tests give her an item with owned, use it through 通用_使用物品 and compare both her attributes and
 * the list of what the rig showed. Where figures matter, a test first overwrites the item's own
 * effects, so that retuning the designed rows does not disturb it.
 */
#include "rules/rules_rig.hpp"

namespace lanchuan {
namespace {

using enum 属性;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds one to the count, so calling it again for a scripture that she has leaves her with one.
Item owned(ItemId id) {
  通用_变更物品数量(id, 1);
  return id;
}

TEST(Items, OnlyHiddenWeaponsAndMedicinesStack) {
  using Whole = std::numeric_limits<std::int64_t>;
  // The steps run in order on one game, each starting from the count left by the one before. The
  // largest number plus the smallest is -1, and taking the smallest from there again stops at the
  // smallest.
  const struct {
    ItemId id;
    std::int64_t change;
    std::int64_t count;
  } steps[] = {{item::金创药, 3, 3},
               {item::金创药, 2, 5},
               {item::飞镖, 9, 9},
               {item::飞镖, -9, 0},
               {item::铁剑, 2, 1},
               {item::铁剑, 1, 1},
               {item::铁剑, 0, 1},
               {item::铁剑, -3, 0},
               // A count stops at the ends of its range.
               {item::飞镖, Whole::max(), Whole::max()},
               {item::飞镖, 1, Whole::max()},
               {item::飞镖, Whole::min(), -1},
               {item::飞镖, Whole::min(), Whole::min()}};
  RulesRig rig;
  for (const auto& [id, change, count] : steps) {
    通用_变更物品数量(id, change);
    EXPECT_EQ(Item(id).数量(), count) << Item(id).名称() << change;
    // A count below zero is treated like none at all.
    EXPECT_EQ(通用_检查物品(id), count > 0);
  }
  通用_变更物品数量(std::nullopt, 1);
  EXPECT_FALSE(通用_检查物品(std::nullopt));
}

TEST(Items, SheEquipsOnlyWhatSheOwns) {
  RulesRig rig;
  // She does not own the sword yet, and the darts that she does own are no weapon to wield, so
  // neither use opens a page.
  通用_使用物品(item::铁剑);
  通用_使用物品(owned(item::飞镖));
  EXPECT_FALSE(主角().武器());
  EXPECT_THAT(rig.take_shown(), IsEmpty());

  // The last sword takes the place of the first, and each of the three uses refreshes the page.
  for (const ItemId id : {item::铁剑, item::铁甲, item::金蛇剑}) 通用_使用物品(owned(id));
  EXPECT_TRUE(主角().武器() == item::金蛇剑);
  EXPECT_TRUE(主角().防具() == item::铁甲);
  EXPECT_THAT(rig.take_shown(), ElementsAre("page 0", "page 0", "page 0"));
}

TEST(Items, AMedicineRaisesTheMaximaBeforeItRefills) {
  RulesRig rig;
  give_her({{生命上限, 100}, {生命, 50}, {内力上限, 100}, {内力, 0}, {解毒, 5}});
  // Life rises to 100 + 10 = 110 at most, then refills by half of that: 50 + 55 = 105. The force's
  // maximum grows by its share before the flat gain, 100 + 50 + 10 = 160, and a quarter of it
  // gives 40.
  const Item medicine = owned(item::金创药);
  Value(medicine).set("药物效果", make_record({{"加生命上限%", 0.1},
                                               {"加生命%", 0.5},
                                               {"加内力上限%", 0.5},
                                               {"加内力上限", 10},
                                               {"加内力%", 0.25},
                                               {"加解毒", 2}}));
  通用_使用物品(medicine);
  通用_使用物品(medicine);  // There was one dose.

  EXPECT_EQ(medicine.数量(), 0);
  for (const auto& [attribute, value] :
       {std::pair{生命上限, 110}, {生命, 105}, {内力上限, 160}, {内力, 40}, {解毒, 7}}) {
    EXPECT_EQ(主角()[attribute], value) << name_of(attribute);
  }
  auto shown = rig.take_shown();
  // How often the bar is redrawn does not matter here, only the order of the rest.
  std::erase(shown, "status bar");
  EXPECT_THAT(shown, ElementsAre("属性提升", "page 1"));
}

TEST(Items, TheLastLayerOfAScriptureTeachesItsStyle) {
  RulesRig rig;
  const Item scripture = owned(item::吐纳心法);
  // Only the fifth layer has an effect here, so reaching the fourth must change nothing but the
  // layer.
  Value(scripture).set("修炼效果", make_record({{5, make_record({{"加力道", 7}})}}));
  Value(scripture).set("练出武功", Style(style::太极拳));
  scripture.set_修炼层数(3);

  // Without a point to spend she gets the notice, and the scripture stays at its third layer.
  通用_使用物品(scripture);
  EXPECT_THAT(rig.take_shown(), ElementsAre("修炼点不足"));

  give_her({{学点, 3}, {力道, 5}});
  通用_使用物品(scripture);
  EXPECT_THAT(rig.take_shown(), ElementsAre("scriptures"));
  EXPECT_FALSE(通用_检查武功(style::太极拳));

  通用_使用物品(scripture);
  通用_使用物品(scripture);  // There is no sixth layer.
  EXPECT_THAT(rig.take_shown(), ElementsAre("习得 太极拳, later", "属性提升", "scriptures"));
  EXPECT_TRUE(通用_检查武功(style::太极拳));
  EXPECT_TRUE(通用_检查秘籍(scripture, 5));
  // Two layers cost two of her three points, and the use after them costs none.
  EXPECT_EQ(主角().学点(), 1);
  EXPECT_EQ(主角().力道(), 12);
}

TEST(Items, UndoingTheTrainingRefundsItsPoints) {
  RulesRig rig;
  // The scriptures hold 2 + 5 = 7 points: 1 becomes 8, while 95 would become 102 and stops at 99.
  for (const auto& [before, after] : {std::pair{1, 8}, {95, 99}}) {
    give_her({{学点, before}});
    owned(item::吐纳心法).set_修炼层数(2);
    owned(item::易筋经).set_修炼层数(5);
    通用_秘籍还原();
    EXPECT_EQ(主角().学点(), after);
    EXPECT_FALSE(通用_检查秘籍(item::易筋经));
    EXPECT_TRUE(通用_检查物品(item::易筋经));
  }
}

TEST(Items, TheClickedItemComesFromTheLastEvent) {
  // The text 268828673 is 0x10060001, the number of the sword's row, so a number given as text is
  // accepted. Text that is no number, a zero, nothing and another word than 使用物品 all find no item.
  const struct {
    const char* word;
    Value argument;
    bool found;
  } cases[] = {{"使用物品", item::铁剑, true}, {"使用物品", "268828673", true},
               {"使用物品", "-", false},       {"使用物品", 0, false},
               {"使用物品", {}, false},        {"更改头像", item::铁剑, false}};
  RulesRig rig;
  EXPECT_FALSE(通用_获取使用物品());
  for (const auto& [word, argument, found] : cases) {
    GF::misc().set("事件信息", make_list({"通用_UI交互", word, argument}));
    const auto expected = found ? std::optional<Item>(item::铁剑) : std::nullopt;
    EXPECT_TRUE(通用_获取使用物品() == expected) << word << argument;
  }
}

}  // namespace
}  // namespace lanchuan
