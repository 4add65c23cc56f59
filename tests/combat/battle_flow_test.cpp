/*
 * Plays battles through their screen, from the start to the result. `FightRig` begins one against
 * a described `Foe`, the test clicks, presses keys or lets time pass until something shows, and
 * then her record, the result and the screen are checked. A 身法 of -1 is given to opponents that
 * must leave her undisturbed, and 97 to those that must strike her down.
 */
#include "combat/fight_rig.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

struct BattleFlow : testing::Test {
  FightRig game;
};

TEST_F(BattleFlow, AVictoryPaysItsRewardsAndRaisesHerLevelForEachThresholdPassed) {
  const Heroine she = 主角();
  she.set(属性::等级, 1);
  she.set(属性::经验, 0);
  she.set(属性::声望, 0);
  she.set(属性::银两, 0);
  she.set(属性::学点, 0);
  she.set(属性::生命上限, 50);
  she.set(属性::生命, 10);
  game.begin({.生命 = 1, .身法 = -1, .奖励声望 = 5, .奖励银两 = 7, .奖励经验 = 40});
  game.click_when_usable("按钮_攻击").run_until_shown("战斗结果");
  EXPECT_TRUE(game.shows("等级上升"));

  // Leaving level 1 takes 10 and level 2 takes 25, so 40 leaves her 5 into level 3.
  EXPECT_EQ(she.等级(), 3);
  EXPECT_EQ(she.经验(), 5);
  EXPECT_EQ(she.经验上限(), 48);
  // The two levels bring 2 points and raise her maximum by 40, from 50 to 90. Her life stood at 10
  // and is filled to the new maximum.
  EXPECT_EQ(she.学点(), 2);
  EXPECT_EQ(she.生命上限(), 90);
  EXPECT_EQ(she.生命(), 90);
  EXPECT_EQ(she.声望(), 5);
  EXPECT_EQ(she.银两(), 7);

  // The result waits for a click after its picture has ended.
  game.click("v_combat").run_for(1500);
  // The click came while the picture was still playing, and it is not kept for later.
  EXPECT_TRUE(game.script_running());
  game.click("v_combat").run_until([&] { return !game.script_running(); });
  EXPECT_EQ(game.result, 战斗结果::胜利);
  // The screen is hidden but stays on the stage, so `getUI` still finds it.
  EXPECT_FALSE(GF::getUI("v_combat")->visible());
}

TEST_F(BattleFlow, ADefeatLeavesHerWithOneLife) {
  主角().set(属性::护体, 0);
  主角().set(属性::生命, 5);
  game.begin({.身法 = 97, .攻击伤害下限 = 80, .攻击伤害上限 = 80});
  // The 2000 ms let the picture end, since an earlier click would not count.
  game.run_until_shown("战斗结果").run_for(2000).click("v_combat");
  game.run_until([&] { return !game.script_running(); });
  EXPECT_EQ(game.result, 战斗结果::失败);
  EXPECT_EQ(主角().生命(), 1);
}

TEST_F(BattleFlow, StandsStillWithItsSoundWhileTheWindowIsNotSeen) {
  using enum GameDriver::WindowChange;
  主角().set(属性::护体, 0);
  主角().set(属性::生命, 5);
  // The opponent's first blow, 750 ms in, would end her.
  game.begin({.身法 = 97, .攻击伤害下限 = 80, .攻击伤害上限 = 80});
  const NodeRef hers = game.node("操作面板/气槽"), theirs = GF::getUI("v_combat")->child("气槽");
  // Each pass plays 300 ms, 600 in all, which stays short of the first blow. The 8000 ms away
  // would be ample for it if the clock went on.
  for (const auto& [away, back] : {std::pair{minimised, restored}, {hidden, shown}}) {
    game.run_for(300);
    const double time = game.engine().time(), her_gauge = hers->width(),
                 their_gauge = theirs->width();
    game.change_window(away).run_for(8000);
    EXPECT_EQ(game.engine().time(), time);
    EXPECT_EQ(hers->width(), her_gauge);
    EXPECT_EQ(theirs->width(), their_gauge);
    EXPECT_EQ(game.audio().pauses.back(), true);
    game.change_window(back);
    EXPECT_EQ(game.audio().pauses.back(), false);
    EXPECT_EQ(主角().生命(), 5);
    EXPECT_FALSE(game.shows("战斗结果"));
  }
  // One pause and one resumption for each of the two ways, with no call repeated.
  EXPECT_EQ(game.audio().pauses.size(), 4);
  game.run_until_shown("战斗结果", 5000);
}

TEST(Escape, CostsATenthOfHerRenownAndNeedsNoClick) {
  // From 100 a tenth is taken, 1 stays as it is and 0 becomes 1, so at least 1 is left.
  for (const auto& [renown, left] : {std::pair{100, 90}, {1, 1}, {0, 1}}) {
    // A new rig for each case, so that no gauge or result is carried over.
    FightRig fight;
    主角().set(属性::身法, 60);
    主角().set(属性::声望, renown);
    fight.begin({.身法 = -1, .escape = true}).click_when_usable("按钮_逃跑");
    const double fled_at = 通用_获取游戏时间();
    fight.run_until([&] { return !fight.script_running(); }, 3000);
    EXPECT_EQ(fight.result, 战斗结果::逃跑);
    EXPECT_EQ(主角().声望(), left) << "from " << renown;
    // The result's 600 ms and the fade out's 500.
    EXPECT_NEAR(通用_获取游戏时间() - fled_at, 1100, 50);
  }
}

TEST_F(BattleFlow, AFailedEscapeSaysSoAndTheBattleGoesOn) {
  主角().set(属性::身法, 0);
  game.begin({.身法 = -1, .escape = true}).click_when_usable("按钮_逃跑");
  game.run_for(100);
  EXPECT_TRUE(game.shows("逃跑失败"));
  // The attempt is paid for although it failed.
  EXPECT_EQ(主角().集气(), 0);
  EXPECT_TRUE(game.script_running());
}

TEST(Escape, WantsTwoSegmentsAndABattleThatAllowsIt) {
  // A battle that says nothing about escape is expected to forbid it, just like `false`.
  for (const std::optional<bool> allowed :
       {std::optional(true), std::optional(false), std::optional<bool>()}) {
    FightRig fight;
    主角().set(属性::身法, 100);
    fight.begin({.身法 = -1, .escape = allowed});
    const auto escape = [&] {
      return fight.node("按钮_逃跑")->component<c_handle_click>()->允许点击事件;
    };
    // One segment is too few even where escape is allowed. With six, the battle's own setting
    // decides.
    fight.run_until([&] { return 主角().集气() == 1; });
    EXPECT_FALSE(escape());
    fight.run_until([&] { return 主角().集气() == 6; });
    EXPECT_EQ(escape(), allowed == true);
  }
}

TEST_F(BattleFlow, KeysChooseOnlyWhatCouldBeClicked) {
  game.begin({.身法 = -1});
  // Too early for either key. That 7 works further down shows that it lacked only the segments
  // here.
  game.run_for(700).press_key('1').press_key('7').run_for(50);
  EXPECT_FALSE(game.shows("武功名称"));
  game.run_until([&] { return 主角().集气() >= 3; }).press_key('8').press_key('1').run_for(50);
  EXPECT_FALSE(game.shows("武功名称"));
  game.press_key('7').run_for(50);
  EXPECT_EQ(game.text("武功名称"), "拳掌攻击");
  // The chosen attack has used up what she had gathered.
  EXPECT_EQ(主角().集气(), 0);
}

TEST_F(BattleFlow, TheNextBattleReplacesWhatItSetsAndKeepsWhatItDoesNot) {
  game.begin({.生命 = 1, .身法 = -1});
  game.click_when_usable("按钮_攻击").run_until_shown("战斗结果").run_for(2000).click("v_combat");
  game.run_until([&] { return !game.script_running(); });
  const ResourceId portrait = combat_screen().对手状态->child("头像")->img().value();

  // Names no model, so the tiger and its portrait must remain from the first battle, while the
  // life of 777 replaces the old figure.
  const Foe second{.model = std::nullopt, .生命 = 777, .身法 = -1};
  game.begin(second).run_for(700);
  EXPECT_EQ(对手().生命上限(), 777);
  EXPECT_EQ(对手().战斗模型().id(), model::老虎);
  EXPECT_EQ(game.node("对手状态/头像")->img(), portrait);
  EXPECT_EQ(game.text("对手状态/生命条"), "  777/777  ");
}

}  // namespace
}  // namespace lanchuan
