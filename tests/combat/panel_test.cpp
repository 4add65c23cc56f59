/*
 * Plays the battle panel through its controls: which arts a tab offers, what using one costs, how
 * the order turns, and what leaving the battle or settling it changes. Most tests set the
 * heroine's attributes first, then open a battle against an opponent that never acts, click, and
 * read the pictures, texts and attributes that result. The settlement test needs no battle and
 * calls its program directly.
 */
#include <fmt/core.h>

#include "combat/fight_rig.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

// An empty place becomes 0, so a list can be compared place by place, gaps included.
std::vector<std::uint32_t> ids_of(const ArtList& arts) {
  std::vector<std::uint32_t> ids;
  for (const auto& art : arts.places)
    ids.push_back(art ? static_cast<std::uint32_t>(art->id()) : 0);
  return ids;
}

struct Panel : testing::Test {
  const c_handle_click& forwarder(const std::string& control) const {
    return *game.node(control)->component<c_handle_click>();
  }
  // The battle's first moments, with the opponent idle.
  FightRig& open() {
    // At a speed of -1 the opponent's gauge never fills, so no blow of its own disturbs what a
    // test measures.
    game.begin({.身法 = -1}).run_for(700);
    return game;
  }

  FightRig game;
};

TEST_F(Panel, ATabOffersItsSixArtsInEitherOrderAndTheHiddenArtInPlaceOfTheAttack) {
  for (const StyleId id : {style::五岳剑法, style::独孤九剑}) 通用_学会武功(id);
  主角().set(属性::翻页, 1);
  EXPECT_THAT(ids_of(战斗系统_获取可用武功("剑")),
              testing::ElementsAre(0x10040002, 0x10040015, 0, 0, 0, 0x10040019, 0));
  主角().set(属性::翻页, 2);
  主角().set(属性::越女剑, 2);
  // Order 2 reverses the six places after the first: 15, 0, 0, 0, 19, 0 becomes 0, 19, 0, 0, 0,
  // 15. The first place stays apart and now holds the hidden art.
  EXPECT_THAT(ids_of(战斗系统_获取可用武功("剑")),
              testing::ElementsAre(0x10040029, 0, 0x10040019, 0, 0, 0, 0x10040015));
  EXPECT_THAT(ids_of(战斗系统_获取可用武功("无")),
              testing::ElementsAre(0x10040001, 0, 0, 0, 0, 0, 0));
}

TEST_F(Panel, AnItemArtKeepsItsSlotOnlyWhileSheHasTheItem) {
  通用_变更物品数量(item::飞镖, 1);
  EXPECT_THAT(ids_of(战斗系统_获取可用武功("物品")),
              testing::ElementsAre(0x10040001, 0x10040021, 0, 0, 0, 0, 0));
  open().click("按钮_切换");
  EXPECT_EQ(game.text("武功1/数量"), "1");
  game.click_when_usable("武功1").run_for(50);
  EXPECT_EQ(Item(item::飞镖).数量(), 0);
  EXPECT_FALSE(game.node("武功1")->mouseEnabled());
  EXPECT_EQ(game.node("武功1")->img(), picture::empty_slot);
}

TEST_F(Panel, TheItemPageLeavesEveryTabUnpressedAndTheNextBattleOpensOnIt) {
  open().click("按钮_切换");
  for (const char* tab : {"按钮_拳", "按钮_掌", "按钮_指", "按钮_剑", "按钮_内"})
    EXPECT_NE(game.node(tab)->component<c_button>()->state(), ButtonState::toggled) << tab;
  EXPECT_EQ(游戏数据().当前选择武功类型(), "物品");
}

TEST_F(Panel, AnArtIsUsableWithEnoughSegmentsAndInnerForceAndCostsBoth) {
  通用_学会武功(style::铁掌);
  const Style art(style::铁掌);
  // Level 3 times 10 makes a cost of 30, so 29 is one short.
  art.set_等级(3);
  art.set_需内力(10);
  art.set_需集气(4);
  主角().set(属性::内力上限, 100);
  主角().set(属性::内力, 29);
  open().click("按钮_掌");
  // With all six segments filled and only four needed, inner force alone can keep the art
  // unusable.
  game.run_until([] { return 主角().集气() == 6; });
  EXPECT_FALSE(forwarder("武功1").允许点击事件);
  EXPECT_EQ(game.node("武功1")->color(), 0x808080);
  // Shown even so, for its tooltip.
  game.hover("武功1");
  EXPECT_THAT(game.text("武功属性"), testing::HasSubstr("耗内: 30"));

  主角().set(属性::内力, 30);
  // The panel looks again at the next event, such as a change of tab.
  game.click("按钮_拳").click("按钮_掌").click("武功1").run_for(50);
  // Exactly 30 is enough and leaves nothing. The gauge is emptied too, rather than keeping the two
  // segments beyond the four needed.
  EXPECT_EQ(主角().内力(), 0);
  EXPECT_EQ(主角().集气(), 0);
  EXPECT_EQ(game.text("武功名称"), "铁掌");
}

TEST_F(Panel, EitherPageButtonTurnsTheOrder) {
  for (const StyleId id : {style::弹指神通, style::六脉神剑}) 通用_学会武功(id);
  主角().set(属性::翻页, 2);
  open().click("按钮_指");
  EXPECT_EQ(game.node("武功1")->img(), Style(style::六脉神剑).图标());
  // There are just two orders, so each button swaps to the other one.
  game.click("上一页");
  EXPECT_EQ(game.node("武功1")->img(), Style(style::弹指神通).图标());
  game.click("下一页");
  EXPECT_EQ(game.node("武功1")->img(), Style(style::六脉神剑).图标());
}

TEST_F(Panel, TheCharacterPageOpensOverTheBattleAndUndoesAChill) {
  主角().set(属性::身法, 70);
  open();
  主角().set(属性::身法1, 10);
  game.click("按钮_查看属性");
  EXPECT_TRUE(game.shows("人物界面"));
  EXPECT_EQ(主角().身法1(), 70);
}

TEST_F(Panel, AConfirmedQuitStopsTheBattleAndHidesItsScreen) {
  open();
  GF::trig_event(event::通用_UI交互, "退出");
  game.run_until_shown("确定").click("确定").run_until_shown("初入江湖");
  EXPECT_FALSE(GF::getUI("v_combat")->visible());
  for (const std::string& program : GF::get_all_programinfo())
    EXPECT_FALSE(program.starts_with("战斗系统")) << program;
}

TEST(Settlement, AtTheTopLevelTheLoopStillPassesOnce) {
  FightRig game;
  const Heroine she = 主角();
  she.set(属性::等级, 100);
  // With no rewards added, the experience she already holds is what the settlement spends. One
  // pass takes it to 0, gives one point, raises the life limit from 1000 to 1300 and fills her
  // life to it, while the level stays at 100.
  she.set(属性::经验, 420000);
  she.set(属性::学点, 0);
  she.set(属性::生命上限, 1000);
  对手().set(对手属性::奖励经验, 0);
  对手().set(对手属性::奖励银两, 0);
  对手().set(对手属性::奖励声望, 0);
  game.run([] { 战斗系统_战后结算(); });
  EXPECT_EQ(she.等级(), 100);
  EXPECT_EQ(she.经验(), 0);
  EXPECT_EQ(she.学点(), 1);
  EXPECT_EQ(she.生命上限(), 1300);
  EXPECT_EQ(she.生命(), 1300);
}

}  // namespace
}  // namespace lanchuan
