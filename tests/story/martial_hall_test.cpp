/*
 * Plays the training hall, where the master's options 1 to 3 are paid bouts, 4 is a lesson and 5
 * leaves. The helpers enter the hall, click the master and scroll to the option wanted, so a test
 * sets silver, numbers and the battle's result before calling ask_the_master(). What follows is
 * read from her purse, her styles and items, and the strength handed to the battle.
 */
#include <algorithm>

#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

constexpr int lesson = 4, leave = 5;

// The list shows three rows at a time; the later options are scrolled to, as a player would.
StoryRig& pick_from_the_list(StoryRig& game, int option) {
  // The list must be on the screen before the wheel can turn it.
  game.run_until_shown("v_dialogue/选项_1");
  if (option > 3) game.wheel("v_dialogue/选项组", -20).run_for(300);
  return game.pick(option).read_on();
}

// A hall whose master has been asked for one of his options.
StoryRig& ask_the_master(StoryRig& game, int option) {
  game.enter(剧情_衡阳武馆).click("武馆馆主");
  return pick_from_the_list(game, option);
}

TEST(MartialHall, TheMasterSparsForHisPriceAtHisStrengthAndALossIsNoEnd) {
  struct Case {
    int option;
    std::int64_t silver;
    战斗结果 result;
    std::int64_t silver_after;
    std::optional<double> strength;  // none if there was no bout
  };
  // Bouts cost 2, 10 and 20 at strengths 0.2, 0.5 and 1. Each price has a row that can pay, such
  // as 25 leaving 5, and one that is a tael short, where the purse stays whole and no battle
  // starts. The fee is gone after a loss too.
  for (const Case& c : {Case{1, 2, 战斗结果::胜利, 0, 0.2},
                        {1, 1, 战斗结果::胜利, 1, {}},
                        {2, 10, 战斗结果::失败, 0, 0.5},
                        {2, 9, 战斗结果::失败, 9, {}},
                        {3, 25, 战斗结果::失败, 5, 1},
                        {3, 19, 战斗结果::胜利, 19, {}}}) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << " with " << c.silver);
    StoryRig game;
    主角().set(属性::银两, c.silver);
    game.fix_battle(战斗_衡阳武馆_馆主, c.result);
    ask_the_master(game, c.option);

    EXPECT_EQ(主角().银两(), c.silver_after);
    EXPECT_EQ(game.fought["战斗_衡阳武馆_馆主"], c.strength ? 1 : 0);
    if (c.strength) {
      EXPECT_EQ(game.fought_with["战斗_衡阳武馆_馆主"].as_number(), *c.strength);
    }
    EXPECT_FALSE(game.shows("v_game_over"));
    EXPECT_TRUE(game.shows("主界面"));
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  }
}

// The styles the lesson leaves at level 0; the test below expects level 1 of all others.
bool among_the_untaught(StyleId id) {
  constexpr StyleId untaught[] = {style::葵花神针, style::六脉神剑, style::辟邪剑法, style::吐纳术,
                                  style::九阳神功};
  return std::ranges::find(untaught, id) != std::end(untaught);
}

TEST(MartialHall, TheFiveTaelLessonHandsOverThePackageOnce) {
  StoryRig game;
  主角().set(属性::银两, 5);
  主角().set(属性::学点, 10);
  主角().set(属性::力道, 600);
  主角().set(属性::身法, 50);
  主角().set(属性::医疗, 250);
  主角().set(属性::生命上限, 100);
  主角().set(属性::生命, 100);
  主角().set(属性::内力上限, 300);
  主角().set(属性::内力, 0);
  // The lesson asks for a name, and the one typed here becomes that of 自创武功.
  ask_the_master(game, lesson).run_until_shown("输入框").type("惊鸿一剑").click("输入框/确定");
  game.read_on();

  // The 5 taels are paid and 60000 come back.
  EXPECT_EQ(主角().银两(), 60000);
  EXPECT_EQ(Style(style::自创武功).名称(), "惊鸿一剑");
  // Tabs count from 1, so the last one, style_tabs, is included.
  for (std::int64_t tab = 1; tab <= style_tabs; ++tab) {
    for (const Style& each : styles_of_tab(tab))
      EXPECT_EQ(each.等级(), among_the_untaught(each.id()) ? 0 : 1) << each.名称();
  }
  EXPECT_EQ(Item(item::真武剑).数量(), 1);
  // 吐纳心法 is the one manual on the page that she does not receive.
  for (const Item& manual : items_of_page(物品页::秘籍))
    EXPECT_EQ(manual.数量(), manual.id() == item::吐纳心法 ? 0 : 1) << manual.名称();

  // Each within its limit; the maxima rise first, so life and inner force rise in full.
  EXPECT_EQ(主角().学点(), 99);
  EXPECT_EQ(主角().力道(), 1000);
  EXPECT_EQ(主角().身法(), 150);
  EXPECT_EQ(主角().医疗(), 300);
  EXPECT_EQ(主角().生命上限(), 2900);
  EXPECT_EQ(主角().生命(), 2900);
  // Both rise by 2500, the limit from 300 and inner force from 0, so she ends below her maximum.
  EXPECT_EQ(主角().内力上限(), 2800);
  EXPECT_EQ(主角().内力(), 2500);

  // 形意拳 is known now, so the lesson is gone and the leave option is still the fifth.
  game.click("武馆馆主").run_until_shown("v_dialogue/选项_5");
  EXPECT_FALSE(game.shows("v_dialogue/选项_4"));
  pick_from_the_list(game, leave);
  EXPECT_EQ(主角().银两(), 60000);
  EXPECT_TRUE(game.shows("武馆馆主"));
}

TEST(MartialHall, TheLessonsSilverStopsAtTheLimitAndAShortPurseGetsNothing) {
  // With 40000 the lesson would lead to 40000 - 5 + 60000 = 99995, which is cut to 90000. With 4
  // she cannot pay, so silver and 形意拳 stay as they were.
  for (const auto& [silver, after] :
       {std::pair<std::int64_t, std::int64_t>{40000, 90000}, {4, 4}}) {
    SCOPED_TRACE(silver);
    StoryRig game;
    主角().set(属性::银两, silver);
    ask_the_master(game, lesson);
    // The box for the name opens only once the lesson is paid for, so the poorer row skips it.
    if (game.shows("输入框")) game.type("拳").click("输入框/确定");
    game.read_on();
    EXPECT_EQ(主角().银两(), after);
    EXPECT_EQ(Style(style::形意拳).等级(), silver >= 5 ? 1 : 0);
  }
}

}  // namespace
}  // namespace lanchuan
