/*
 * Checks what single moves do in a battle: the bounds of damage, the kinds of ultimate, her arts
 * and items, the experience they earn, and the panels and numbers that show it. The fixture opens
 * the battle screen and gives both sides plain figures. A test then overrides the few values it
 * depends on, lets one side act, and compares the records of `主角()` and `对手()` with the expected
 * numbers.
 */
#include <fmt/core.h>

#include "combat/fight_rig.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/flag.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"

namespace lanchuan {
namespace {

// One move of either side on a prepared battle screen, with no gauge running.
struct Effects : testing::Test {
  Effects() {
    game.run([] {
      战斗系统_初始化(battlefield::郊野, portrait::老虎, FightModel(model::老虎), false);
      战斗系统_显示();
    });
    opponent({.生命 = 5000, .内力 = 5000, .身法 = 50});
    主角().set(属性::护体, 0);
    // Far more than the strongest blow in these tests, which takes 20000, so that she outlives it.
    主角().set(属性::生命上限, 100000);
    主角().set(属性::生命, 100000);
    通用_更新人物装备属性();
  }

  static void opponent(const Foe& foe) { set_opponent(foe); }

  // The opponent always surpasses itself, in the given way.
  void ultimate_of(ModelId id, std::optional<绝招类型> kind) {
    // The entries must land in the model's own table and not in a copy, since the `FightModel`
    // made from the same id below is expected to show them. Without a kind the entry is emptied,
    // which gives the ordinary ultimate.
    const TableRef model = FightModel(id).to_value().as_table();
    model->set("绝招使用率", 1);
    model->set("绝招类型", kind ? Value(name_of(*kind)) : Value());
    对手().set_战斗模型(FightModel(id));
  }

  std::int64_t heroine_loses() {
    const auto before = 主角().生命();
    game.run([] { 战斗系统_对手行动(); });
    // Negative if the move left her with more life than before.
    return before - 主角().生命();
  }

  void heroine_uses(StyleId id) {
    game.run([id] { 战斗系统_我方行动(Style(id)); });
  }

  FightRig game;
};

TEST_F(Effects, AnOpponentsBlowIsLessenedByHerGuardDownToItsLeast) {
  struct Case {
    double low, high;
    std::int64_t guard, least, most;
  };
  // Each case is repeated, as the blow may fall anywhere in its range. A guard of 5 turns 30 to 35
  // into 25 to 30. A guard of 100 exceeds the whole blow, yet 6 to 17 still get through. A blow of
  // -50 may even give her up to 10 life, hence the negative bound.
  for (const Case& c : {Case{30, 30, 5, 25, 25},
                        {30, 35, 5, 25, 30},
                        {30, 35, 100, 6, 17},
                        {-50, -50, 0, -10, 0}}) {
    opponent({.攻击伤害下限 = c.low, .攻击伤害上限 = c.high});
    主角().set(属性::护体1, c.guard);
    for (int blow = 0; blow < 8; ++blow) {
      const auto lost = heroine_loses();
      EXPECT_GE(lost, c.least) << c.low << " against " << c.guard;
      EXPECT_LE(lost, c.most) << c.low << " against " << c.guard;
    }
  }
}

TEST_F(Effects, AnOrdinaryUltimateHasItsOwnLeastAndMost) {
  ultimate_of(model::蟒蛇, std::nullopt);
  // A range of 0 still costs her 10 to 20, and the 60000 further down is cut to exactly 20000.
  opponent({.绝招伤害下限 = 0, .绝招伤害上限 = 0});
  for (int blow = 0; blow < 6; ++blow) {
    const auto lost = heroine_loses();
    EXPECT_TRUE(lost >= 10 && lost <= 20) << lost;
  }
  opponent({.绝招伤害下限 = 60000, .绝招伤害上限 = 60000});
  EXPECT_EQ(heroine_loses(), 20000);
  // Always at no cost.
  EXPECT_EQ(对手().内力(), 50);
}

TEST_F(Effects, EachKindOfUltimate) {
  opponent({.生命 = 3000, .内力 = 500, .绝招伤害下限 = 100, .绝招伤害上限 = 100});
  ultimate_of(model::周伯通, 绝招类型::左右互搏);
  // Two strikes of 100 each.
  EXPECT_EQ(heroine_loses(), 200);

  ultimate_of(model::张无忌, 绝招类型::吐纳术);
  对手().set(对手属性::生命, 1000);
  game.run([] { 战斗系统_对手行动(); });
  // One use gives back 1800 of the 3000. A second would lead to 4600, so it stops at the maximum
  // of 3000.
  EXPECT_EQ(对手().生命(), 2800);
  game.run([] { 战斗系统_对手行动(); });
  EXPECT_EQ(对手().生命(), 3000);

  ultimate_of(model::天山童姥, 绝招类型::寒冰真气);
  主角().set(属性::身法1, 150);
  game.run([] { 战斗系统_对手行动(); });
  EXPECT_EQ(主角().身法1(), 100);

  ultimate_of(model::李秋水, 绝招类型::北冥神功);
  主角().set(属性::内力上限, 2000);
  主角().set(属性::内力, 700);
  对手().set(对手属性::内力, 0);
  game.run([] { 战斗系统_对手行动(); });
  EXPECT_EQ(主角().内力(), 0);
  // She loses all of her 700, but the opponent ends at the 500 it was set up with.
  EXPECT_EQ(对手().内力(), 500);
}

TEST_F(Effects, ADrainingOpponentPaysForItsPlainBlowsUntilItRunsShort) {
  const TableRef model = FightModel(model::李秋水).to_value().as_table();
  // Rules out ultimates, so that what is paid comes from plain blows.
  model->set("绝招使用率", 0);
  对手().set_战斗模型(FightModel(model::李秋水));
  opponent({.内力 = 250, .攻击伤害下限 = 10, .攻击伤害上限 = 10, .绝招耗内 = 100});
  主角().set(属性::内力, 0);
  // Two blows cost 100 each and take 250 down to 50. That no longer covers the cost, so the third
  // blow is struck without paying.
  for (const std::int64_t left : {150, 50, 50}) {
    game.run([] { 战斗系统_对手行动(); });
    EXPECT_EQ(对手().内力(), left);
  }
}

TEST_F(Effects, HerArtsStrikeHealDrainAndChill) {
  for (const StyleId id : {style::吐纳术, style::北冥神功, style::寒冰真气, style::形意拳})
    通用_学会武功(id);

  对手().set(对手属性::生命, 5000);
  heroine_uses(style::形意拳);
  const DamageRange blow = 通用_计算武功伤害(Style(style::形意拳));
  EXPECT_GE(5000 - 对手().生命(), std::max<std::int64_t>(1, blow.lowest));

  主角().set(属性::生命, 100);
  // Read before the art is used, because one use also raises the maximum itself, by 18 to 28.
  const auto most = 主角().生命上限();
  heroine_uses(style::吐纳术);
  EXPECT_GT(主角().生命(), 100);
  EXPECT_TRUE(主角().生命上限() - most >= 18 && 主角().生命上限() - most <= 28);

  // The opponent has no more than 5 to give, so she gains exactly that. In the same way its 身法 of
  // 2, further down, ends at 0 and not below.
  对手().set(对手属性::内力, 5);
  主角().set(属性::内力, 0);
  heroine_uses(style::北冥神功);
  EXPECT_EQ(对手().内力(), 0);
  EXPECT_EQ(主角().内力(), 5);

  对手().set(对手属性::身法, 2);
  heroine_uses(style::寒冰真气);
  EXPECT_EQ(对手().身法(), 0);
}

TEST_F(Effects, TheDoubleStrikeFlagSplitsHerBlowInTwo) {
  通用_学会武功(style::形意拳);
  Flag(flag::左右互搏).set_值(1);
  // The second number waits 150 ms before it shows.
  const auto numbers = [&] {
    // The waiting number may already be a child of the node, so only visible ones are counted.
    const auto& shown = game.node("我方伤害")->children();
    return std::ranges::count_if(shown, [](const NodeRef& number) { return number->visible(); });
  };
  // Started without waiting for its end, so that the test can step the clock: 100 ms after the
  // first number there is still one, and 200 ms after it there are two.
  game.start([] { 战斗系统_我方行动(Style(style::形意拳)); });
  game.run_until([&] { return numbers() == 1; }).run_for(100);
  EXPECT_EQ(numbers(), 1);
  game.run_for(100);
  EXPECT_EQ(numbers(), 2);
}

TEST_F(Effects, AThrownItemHitsForItsWholeWorthUncut) {
  通用_变更物品数量(item::飞镖, 3);
  const Heroine she = 主角();
  she.set(属性::暗器, 300);
  she.set(属性::用毒, 300);
  she.set(属性::力道1, 2000);
  opponent({.生命 = 50000});
  heroine_uses(style::飞镖);
  // The worth is (120 + 30) * 2000 / 10 = 30000, which leaves 20000.
  EXPECT_EQ(对手().生命(), 50000 - (300 * 0.4 + 300 * 0.1) * 2000 / 10);
}

TEST_F(Effects, AMedicineHealsAShareOfHerMaximum) {
  通用_变更物品数量(item::金创药, 2);
  主角().set(属性::生命上限, 85);
  主角().set(属性::生命, 10);
  const Item drug(item::金创药);
  const double share = drug.药物效果()->fraction(属性::生命);
  heroine_uses(style::金创药);
  // The healed amount loses its fraction before it is added, and the sum stops at the maximum. A
  // share of 0.5, for example, would give 42.5, counted as 42, and so a life of 52.
  EXPECT_EQ(主角().生命(), std::min<std::int64_t>(85, 10 + static_cast<std::int64_t>(85 * share)));
}

TEST_F(Effects, ACleansingArtWeakensTheOpponentAtEveryUse) {
  const Style art(style::洗髓经);
  art.set_等级(5);
  opponent({.攻击伤害下限 = 100, .攻击伤害上限 = 100, .绝招伤害下限 = 100, .绝招伤害上限 = 100});
  // The second use starts from the 95 that the first one left, so the effect adds up.
  for (const std::int64_t bound : {95, 90}) {
    heroine_uses(style::洗髓经);
    EXPECT_EQ(对手().攻击伤害下限(), bound);
    EXPECT_EQ(对手().绝招伤害上限(), bound);
  }
}

// Every gain, with a level or without, gives back the agility that an enemy's cold has taken.
TEST_F(Effects, AnArtEarnsByHerInsightAndRisesOneLevelAtATime) {
  const Style art(style::形意拳);
  主角().set(属性::身法, 40);
  // The pairs 60 and 59 stand on either side of a step, where the gain falls from 15 to 7. Each
  // pass puts the art back to level 1 with no experience, so the total is the gain.
  for (const auto& [insight, earned] : {std::pair{90, 30}, {60, 15}, {59, 7}, {0, 0}}) {
    通用_学会武功(style::形意拳);
    art.set_等级(1);
    art.set_经验(0);
    主角().set(属性::悟性, insight);
    主角().set(属性::身法1, 1);
    战斗系统_提升武功经验(art);
    EXPECT_EQ(art.经验(), earned) << insight;
    if (earned > 0) {
      EXPECT_GE(主角().身法1(), 40) << insight;
    } else {
      EXPECT_EQ(主角().身法1(), 1) << "nothing earned, nothing given back";
    }
  }
  const auto first = art.升级(1)->需经验(), second = art.升级(2)->需经验();
  // Still at level 1, the art now holds what leaving level 2 takes and earns more on top, yet it
  // rises to 2 and no further.
  art.set_经验(second);
  主角().set(属性::悟性, 90);
  战斗系统_提升武功经验(art);
  EXPECT_EQ(art.等级(), 2) << first;
}

TEST_F(Effects, TheTooltipTellsLevelProgressCostsAndPower) {
  const Style art(style::形意拳);
  通用_学会武功(style::形意拳);
  const auto need = art.升级(1)->需经验();
  // Whole division, so the share is worked out from the same cut number: a need of 10 gives 2 and
  // thus 20.0%, not 25.0%.
  art.set_经验(need / 4);
  const double share = 100.0 * static_cast<double>(need / 4) / static_cast<double>(need);
  EXPECT_THAT(art_tooltip(art), testing::StartsWith(fmt::format(
                                    "形意拳 Lv1 ({:.1f}%)[br]耗内: {:<4}  耗气: {}[br]威力: ",
                                    share, art.需内力(), art.需集气())));
  art.set_等级(99);
  EXPECT_THAT(art_tooltip(art), testing::HasSubstr("(100.0%)"));
}

TEST_F(Effects, AStatusPanelDrawsItsBarsOnceItKnowsBothFigures) {
  const auto status = game.node("对手状态")->component<c_combat_role_status>();
  const NodeRef bar = game.node("对手状态/生命条");
  // A maximum of 0 must give an empty bar and not a division by zero.
  status->set_生命上限(0);
  status->set_生命(0);
  EXPECT_EQ(bar->width(), 0);
  // Both figures are padded to five places, which keeps the slash in the middle.
  EXPECT_EQ(bar->child(0)->text(), "    0/0    ");
  status->set_生命上限(100);
  status->set_生命(250);
  // The bar stops at its full width, while the text goes on telling the true 250.
  EXPECT_EQ(bar->width(), 176);
  EXPECT_EQ(bar->child(0)->text(), "  250/100  ");
}

TEST_F(Effects, NumbersCarryTheirSignAndLeaveAfterASecond) {
  // The count is the digits and a sign, which 0 carries too: -35 makes three pictures and 1800
  // makes five.
  for (const auto& [value, digits] : {std::pair{0, 2}, {-35, 3}, {1800, 5}}) {
    game.run([value] { 战斗系统_显示伤害数值(true, value, 0x0000FF, 0); });
    const NodeRef number = game.node("我方伤害")->children().back();
    EXPECT_EQ(number->children().size(), digits) << value;
    game.run_for(1050);
    EXPECT_TRUE(game.node("我方伤害")->children().empty());
  }
}

}  // namespace
}  // namespace lanchuan
