/*
 * Plays the temple's one fight and the talk after it, and checks both what the heroine gains and
 * what is said to her. The level of 一阳指 she brings decides whether a question follows the won
 * fight, so each test sets her skills, and her name where it matters, before entering. The texts
 * are compared by fragments that tell one branch from the other.
 */
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(TianlongTemple, TheAbbotRewardsByWhatSheKnows) {
  struct Case {
    战斗结果 fight;
    const char* surname_before;
    int level_before, option;
    const char *surname, *full_name;
    std::int64_t fame, chivalry, manuals;
    int level_after;
  };
  // Option 0 means that no question is put. At level 1, option 2 gives her the surname 段, 50 more
  // 声望 and one manual; at level 3, option 1 keeps her name and adds 10 to 侠义. At level 0 the won
  // fight teaches her the first level without a question, and a lost one leaves every value as it
  // was.
  for (const Case& c : {
           Case{战斗结果::胜利, "林", 1, 2, "段", "段灵儿", 150, 30, 1, 1},
           {战斗结果::胜利, "段", 1, 2, "段", "段灵儿", 150, 30, 1, 1},
           {战斗结果::胜利, "林", 3, 1, "林", "林灵儿", 100, 40, 0, 3},
           {战斗结果::胜利, "林", 0, 0, "林", "林灵儿", 100, 30, 0, 1},
           {战斗结果::失败, "林", 0, 0, "林", "林灵儿", 100, 30, 0, 0},
       }) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    主角().set_姓(c.surname_before);
    主角().set_名("灵儿");
    // The full name is set alongside its two parts, and is checked separately later: a change of
    // surname has to reach both.
    主角().set_姓名(std::string(c.surname_before) + "灵儿");
    主角().set(属性::声望, 100);
    主角().set(属性::侠义, 30);
    Item(item::六脉神剑剑谱).set_数量(0);
    Style(style::一阳指).set_等级(c.level_before);
    game.fix_battle(战斗_天龙寺_鸠摩智, c.fight);
    game.enter(剧情_天龙寺);
    play_on(game);
    if (c.option) play_on(game.pick(c.option));
    const auto at = testing::Message()
                    << c.surname_before << ", level " << c.level_before << ", option " << c.option;
    EXPECT_EQ(主角().姓(), c.surname) << at;
    EXPECT_EQ(主角().姓名(), c.full_name) << at;
    EXPECT_EQ(主角().声望(), c.fame) << at;
    EXPECT_EQ(主角().侠义(), c.chivalry) << at;
    EXPECT_EQ(Item(item::六脉神剑剑谱).数量(), c.manuals) << at;
    EXPECT_EQ(Style(style::一阳指).等级(), c.level_after) << at;
    if (c.fight == 战斗结果::胜利) {
      EXPECT_EQ(game.arrived_at(), "剧情_主地图") << at;
    } else {
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << at;
    }
  }
}

// The hall of 衡阳 teaches the finger art with its lesson, so a heroine who took that lesson may
// never have set foot in the valley prison.
TEST(TianlongTemple, SheTellsOfTheValleyOnlyWhenNothingElseCouldHaveTaughtHer) {
  for (const bool took_the_lesson : {false, true}) {
    SCOPED_TRACE(took_the_lesson ? "with the hall's lesson" : "from the valley");
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    learn(style::一阳指);
    // She knows 一阳指 in both runs; this second style is the sole difference, and so the sign that
    // the lesson was taken.
    if (took_the_lesson) learn(style::形意拳);
    game.fix_battle(战斗_天龙寺_鸠摩智, 战斗结果::胜利);
    game.enter(剧情_天龙寺);
    const std::string heard = heard_on(game);
    ASSERT_TRUE(asks_to_choose(game)) << heard;
    EXPECT_EQ(heard.find("万劫谷") != std::string::npos, !took_the_lesson) << heard;
  }
}

TEST(TianlongTemple, OneWhoBearsTheNameIsNotAskedToTakeIt) {
  for (const char* surname : {"林", "段"}) {
    SCOPED_TRACE(surname);
    // The view makes this a comparison of characters; two plain pointers would be compared by
    // address.
    const bool bears_it = std::string_view(surname) == "段";
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    主角().set_姓(surname);
    主角().set_名("灵儿");
    主角().set_姓名(std::string(surname) + "灵儿");
    learn(style::一阳指);
    game.fix_battle(战斗_天龙寺_鸠摩智, 战斗结果::胜利);
    game.enter(剧情_天龙寺);
    heard_on(game);
    ASSERT_TRUE(asks_to_choose(game));
    // The question has to be read before the pick, which moves the talk on.
    const std::string asked = game.text("v_dialogue");
    EXPECT_EQ(asked.find("改姓") == std::string::npos, bears_it) << asked;
    // Both heroines take the same option, so any difference in what is heard next comes from the
    // surname alone.
    game.pick(2);
    const std::string heard = heard_on(game);
    EXPECT_EQ(heard.find("我便是段灵儿了") == std::string::npos, bears_it) << heard;
  }
}

}  // namespace
}  // namespace lanchuan
