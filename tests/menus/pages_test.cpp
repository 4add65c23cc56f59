/*
 * Clicks through the menu pages of a game already begun, and checks the texts, pictures and
 * positions they show. The tests give items, styles and attributes straight through the script's
 * functions, before opening the page that should show them. Afterwards they read the page's nodes
 * and, where it matters, the heroine's record. The shop is the exception: its call answers only
 * once she has chosen or left, so it runs as a program of its own beside the test.
 */
#include "menus/menu_rig.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_common/styles.hpp"

namespace lanchuan {
namespace {

struct Pages : testing::Test {
  Pages() { game.begin_game(); }
  MenuRig game;
};

TEST_F(Pages, EachCoversTheStatusBarUntilItIsClosed) {
  for (const std::string word : {"人物", "武功", "物品", "秘籍"}) {
    game.click(word).click_at(40, 100).click_at(320, 385);
    EXPECT_TRUE(game.shows(word + "界面"));
    EXPECT_THROW(game.click("存档"), PlayError);
    game.click(word + "界面/关闭");
    EXPECT_FALSE(game.shows(word + "界面") || game.shows("v_mainpanel/透明遮挡"));
  }
}

TEST_F(Pages, WhatSheWearsIsMarkedAndCountsOnHerPage) {
  for (const ItemId id : {item::铁剑, item::金蛇剑, item::布衣}) 通用_变更物品数量(id, 1);
  // The second sword takes the first one's place, so `武` stands after `金蛇剑` alone.
  game.click("物品").click("物品1").click("物品2").click("物品9");
  EXPECT_EQ(game.text("网格"), "铁剑金蛇剑武布衣防");
  game.click("卸甲");
  EXPECT_EQ(game.text("网格"), "铁剑金蛇剑武布衣");

  game.click("关闭").click("人物");
  EXPECT_EQ(game.text("人物界面/姓名"), "叶澜");
  EXPECT_EQ(game.text("人物界面/力道"),
            std::to_string(主角().力道() + Item(item::金蛇剑).装备加力道()));
  EXPECT_EQ(game.text("人物界面/护体"), std::to_string(主角().护体()));
}

TEST_F(Pages, TheItemGridsPlaceTheirCellsFromTheGridsCorner) {
  // Columns lie 47.3 apart and rows 57. Cell index 5 has column 5 % 4 = 1 and row 5 / 4 = 1, so it
  // belongs at 59.3 and 57.
  const double columns[] = {12, 59.3, 106.6, 153.9}, rows[] = {0, 57, 114, 171};
  for (const char* page : {"物品", "秘籍"}) {
    game.click(page);
    const NodeRef grid = game.node(std::string(page) + "界面/网格");
    for (std::size_t i = 0; i < 16; ++i) {
      const Edges cell = grid->child(i)->bounds();
      EXPECT_NEAR(cell.left, columns[i % 4], 1e-9) << page << " cell " << i + 1;
      // Heights count upward, so the subtraction gives the distance down from the grid's top.
      EXPECT_NEAR(grid->height() - cell.top, rows[i / 4], 1e-9) << page << " cell " << i + 1;
      EXPECT_DOUBLE_EQ(cell.right - cell.left, 36);
    }
    game.click(std::string(page) + "界面/关闭");
  }
}

TEST_F(Pages, AMedicineIsSpentDoseByDose) {
  通用_变更物品数量(item::九转熊蛇丸, 2);
  // Leaves room for the medicine to heal.
  主角().set(属性::生命, 1);
  game.click("物品").click("丹药");
  EXPECT_EQ(game.text("物品5/数量"), "2");
  EXPECT_DOUBLE_EQ(game.node("物品5/名称")->scaleX(), 0.35);
  EXPECT_FALSE(game.shows("卸兵"));
  game.click("物品5").click("物品5");
  EXPECT_GT(主角().生命(), 1);
  EXPECT_FALSE(game.shows("物品5"));
  game.click("事件");
  EXPECT_FALSE(game.shows("说明"));
}

TEST_F(Pages, StudyTakesAPointForEachLayer) {
  通用_变更物品数量(item::吐纳心法, 1);
  主角().set(属性::学点, 2);
  // Three clicks on two points: two layers are gained, and the third click brings the notice.
  game.click("秘籍").click("物品1").click("物品1").click("物品1");
  EXPECT_EQ(game.node("物品1/层数")->img(), picture::layer_badge(2));
  EXPECT_EQ(game.text("学点"), "0");
  // It rises in its turn, after the two texts about the layers have risen clear of its corner.
  game.run_until_shown("修炼点不足", 1500);
}

TEST_F(Pages, TheSecondPageOfStylesIsTheFirstReversed) {
  for (const StyleId id : {style::五岳剑法, style::独孤九剑}) 通用_学会武功(id);
  game.click("武功");
  EXPECT_EQ(game.text("武功界面/列表"), "");
  game.click("剑");
  EXPECT_EQ(game.text("武功1"), "五岳剑法1");
  // One press more than needed. If the pages wrapped round, two presses would lead back to the
  // first.
  game.click("下一页").click("下一页");
  EXPECT_EQ(game.text("武功界面/列表"), "独孤九剑1五岳剑法1");
  EXPECT_EQ(game.node("武功1/图标")->img(), picture::empty_slot);
  game.click("上一页").click("上一页");
  EXPECT_EQ(game.text("武功界面/列表"), "五岳剑法1独孤九剑1");
}

TEST_F(Pages, TheShopAnswersAnEntrysPositionOrZero) {
  int chosen = -1;
  const auto open = [&](std::vector<std::string> entries) -> GameDriver& {
    // `entries` is copied because the program outlives this call; `chosen` is the test's own
    // variable.
    return game.start([&chosen, entries] { chosen = 通用_显示商店(entries); });
  };
  misc().set_商店(2);
  open({"铁剑|极普通的一柄剑|28", "", "布衣|普通百姓所穿的服饰|25|多余"});
  EXPECT_EQ(game.text("选项_3"), "布衣普通百姓所穿的服饰25");
  EXPECT_FALSE(game.shows("v_grocery/slider"));
  game.click("布衣");
  // The empty second entry still counts, so `布衣` is 3.
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(misc().商店(), 2);

  open({"一|甲|1", "二|乙|2", "三|丙|3", "四|丁|4", "五|戊|5"})
      .wheel("v_grocery/列表", -5)
      .run_for(300)
      .click("戊");
  EXPECT_EQ(chosen, 5);

  open({}).click("离开");
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(misc().商店(), 0);
}

}  // namespace
}  // namespace lanchuan
