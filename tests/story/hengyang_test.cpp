/*
 * Walks the street of 衡阳: the pedlar's tray, the doors that lead to other places, and the doctor's
 * two offers. The pedlar's stock and the gain from the doctor's lesson are drawn at random, so the
 * tests queue the numbers with fix_draws before the click that uses them. Purchases are then
 * checked by silver and item counts.
 */
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

struct Hengyang : testing::Test {
  // The pedlar brings out the tray of the stock group that the test has fixed.
  StoryRig& open_tray() {
    game.enter(剧情_衡阳).click("小宝货郎");
    return game.read_on();
  }
  // With sure false she cancels at the question, and no silver may move. A second notice may
  // follow the answer; it is closed here so that the next click reaches the tray.
  void buy(const char* ware, bool sure = true) {
    game.click(ware).run_until_shown("取消").click(sure ? "确定" : "取消").run_for(100);
    if (game.shows("v_notification/确定")) game.click("v_notification/确定").run_for(100);
  }

  StoryRig game;
};

TEST(Pedlar, SellsWhatSheCanPayForAndNothingTwice) {
  struct Case {
    std::int64_t stock;
    const char* ware;
    ItemId item;
    std::int64_t silver, held, silver_after, held_after;
  };
  // The first two rows put the price of 铁剑 at 28: 28 silver buys it and 27 buys nothing. 飞镖 and
  // 玉真散 add up, from 1 to 2, whereas a second 铁剑, 布衣 or 药王神篇 is refused with the silver untouched.
  for (const Case& c : {Case{3, "铁剑", item::铁剑, 28, 0, 0, 1},
                        {3, "铁剑", item::铁剑, 27, 0, 27, 0},
                        {4, "飞镖", item::飞镖, 15, 1, 0, 2},
                        {4, "铁剑", item::铁剑, 100, 1, 100, 1},
                        {4, "布衣", item::布衣, 20, 1, 20, 1},
                        {5, "玉真散", item::玉真散, 250, 1, 150, 2},
                        {1, "夜光杯", item::夜光杯, 300, 0, 45, 1},
                        {9, "药王神篇", item::药王神篇, 200, 1, 200, 1}}) {
    StoryRig shop;
    主角().set(属性::银两, c.silver);
    Item(c.item).set_数量(c.held);
    shop.fix_draws({c.stock});
    shop.enter(剧情_衡阳).click("小宝货郎");
    shop.read_on();
    shop.click(c.ware).run_until_shown("取消").click("确定").run_for(100);
    if (shop.shows("v_notification/确定")) shop.click("v_notification/确定").run_for(100);
    EXPECT_EQ(主角().银两(), c.silver_after) << c.ware << " with " << c.silver;
    EXPECT_EQ(Item(c.item).数量(), c.held_after) << c.ware << " with " << c.silver;
    EXPECT_EQ(misc().商店(), c.stock) << "the same tray stays open";
  }
}

TEST_F(Hengyang, AnEmptyPurseIsHeardOfBeforeADuplicate) {
  // With 20 silver and the sword in hand both refusals apply, and the one about silver must be the
  // one shown.
  主角().set(属性::银两, 20);
  Item(item::铁剑).set_数量(1);
  game.fix_draws({3});
  open_tray().click("铁剑").run_until_shown("取消").click("确定").run_for(100);
  EXPECT_TRUE(game.shows("银子不够，买点便宜货吧。"));
}

TEST_F(Hengyang, TheGoldenSnakeSetIsSoldWhileItsStyleIsUnknown) {
  主角().set(属性::银两, 3000);
  game.fix_draws({10});
  open_tray();
  buy("金蛇套餐");
  EXPECT_TRUE(通用_检查武功(Style(style::金蛇剑法)));
  EXPECT_EQ(主角().银两(), 2000);
  // The set costs 1000. The style, now known, blocks a second sale, and forgetting it opens the
  // sale again, though the count of the sword still ends at 1.
  buy("金蛇套餐");
  EXPECT_EQ(主角().银两(), 2000);

  通用_遗忘所有武功();
  buy("金蛇套餐");
  EXPECT_EQ(主角().银两(), 1000);
  EXPECT_EQ(Item(item::金蛇剑).数量(), 1);
}

TEST_F(Hengyang, LeavingTheTrayReturnsToTheStreetAndTheNextVisitDrawsAgain) {
  主角().set(属性::银两, 500);
  // Two draws for two visits: 5 opens a tray with 九花玉露丸, and 9 one with 金蛇套餐. Leaving sets 商店 back
  // to 0, and the next visit takes the second draw.
  game.fix_draws({5, 9});
  open_tray();
  buy("玉真散", false);
  EXPECT_EQ(主角().银两(), 500);
  EXPECT_TRUE(game.shows("九花玉露丸"));
  game.click("v_grocery/离开").run_for(100);
  EXPECT_EQ(misc().商店(), 0);
  game.click("小宝货郎");
  game.read_on();
  EXPECT_TRUE(game.shows("金蛇套餐"));
}

TEST(HengyangStreet, EachDoorLeadsToItsHouse) {
  for (const auto& [door, place] : {std::pair{"刘府", "剧情_衡阳刘府"},
                                    {"武馆", "剧情_衡阳武馆"},
                                    {"医馆", "剧情_衡阳医馆"},
                                    {"客栈", "剧情_衡阳客栈"},
                                    {"离开", "剧情_主地图"}}) {
    StoryRig street;
    street.stand_in({"剧情_衡阳武馆", "剧情_衡阳医馆", "剧情_主地图"});
    street.enter(剧情_衡阳).click(door).run_for(100);
    EXPECT_EQ(street.arrived_at(), place) << door;
  }
}

TEST(Clinic, TheDoctorTeachesAndSellsForSilver) {
  struct Case {
    int option;
    std::int64_t silver, medicine, silver_after, medicine_after;
  };
  // The lesson costs 100 and adds the drawn 4 to her medicine, 50 to 54; at 99 silver nothing
  // happens. At 300 the silver is taken but medicine stays. Option 2 sells a bottle for 5.
  for (const Case& c :
       {Case{1, 100, 50, 0, 54}, {1, 99, 50, 99, 50}, {1, 100, 300, 0, 300}, {2, 5, 50, 0, 50}}) {
    StoryRig clinic;
    主角().set(属性::银两, c.silver);
    主角().set(属性::医疗, c.medicine);
    Item(item::金创药).set_数量(1);
    clinic.fix_draws({4});
    clinic.enter(剧情_衡阳医馆).click("大夫");
    clinic.pick(c.option).read_on();
    clinic.run_for(3000);
    clinic.read_on();
    EXPECT_EQ(主角().银两(), c.silver_after) << c.option << " with " << c.silver;
    EXPECT_EQ(主角().医疗(), c.medicine_after) << c.option << " with " << c.silver;
    // Bottles add up.
    EXPECT_EQ(Item(item::金创药).数量(), c.option == 2 ? 2 : 1);
  }
}

}  // namespace
}  // namespace lanchuan
