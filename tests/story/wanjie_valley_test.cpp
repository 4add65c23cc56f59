/*
 * Plays the two scenes of the valley, its mouth and its prison, and compares the heroine with a
 * fixed starting sheet. a_heroine_of writes that sheet, so each expected number in the tables is a
 * start value plus the scene's effect. At the mouth a choice comes before any fight, while in the
 * prison the fight comes without one. A lost fight ends the game with nothing gained.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

void a_heroine_of(std::string_view sect) {
  主角().set_门派(std::string(sect));
  主角().set_称号("少侠");
  主角().set(属性::声望, 100);
  主角().set(属性::银两, 500);
  主角().set(属性::侠义, 30);
  主角().set(属性::力道, 60);
  主角().set(属性::拳掌, 0);
}

TEST(WanjieMouth, BowingOrFightingTheGuard) {
  struct Case {
    int option, temple;
    // Left empty where she bows: no result is fixed then, as that branch has no fight.
    std::optional<战斗结果> fight;
    const char *sect, *title;
    std::int64_t fame, silver, chivalry, strength, fists, pills;
    const char* next;
  };
  // Bowing depends on the flag 破庙. At 0 she joins 南海派, gains 30 声望 and 2000 银两 and falls from 30
  // to 0 in 侠义. At 1 or 2 she keeps her sect, but 力道 drops from 60 to 10, 拳掌 rises to 1 and she
  // receives three pills. Beating the guard brings a title and 20 声望.
  for (const Case& c : {
           Case{1, 0, {}, "南海派", "第五恶人", 130, 2500, 0, 60, 0, 0, "剧情_主地图"},
           {1, 1, {}, "华山派", "少侠", 100, 500, 30, 10, 1, 3, "剧情_主地图"},
           {1, 2, {}, "华山派", "少侠", 100, 500, 30, 10, 1, 3, "剧情_主地图"},
           {2, 1, 战斗结果::胜利, "华山派", "恶人之师", 120, 500, 30, 60, 0, 0, "剧情_主地图"},
           {2, 0, 战斗结果::失败, "华山派", "少侠", 100, 500, 30, 60, 0, 0, ""},
       }) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    a_heroine_of("华山派");
    Item(item::豹胎易筋丸).set_数量(0);
    set_flag(flag::破庙, c.temple);
    if (c.fight) game.fix_battle(战斗_万劫谷_南海鳄神, *c.fight);
    game.enter(剧情_万劫谷_谷口);
    play_on(game);
    play_on(game.pick(c.option));
    const auto at = testing::Message() << "option " << c.option << ", temple " << c.temple;
    EXPECT_EQ(主角().门派(), c.sect) << at;
    EXPECT_EQ(主角().称号(), c.title) << at;
    EXPECT_EQ(主角().声望(), c.fame) << at;
    EXPECT_EQ(主角().银两(), c.silver) << at;
    EXPECT_EQ(主角().侠义(), c.chivalry) << at;
    EXPECT_EQ(主角()[属性::力道], c.strength) << at;
    EXPECT_EQ(主角()[属性::拳掌], c.fists) << at;
    EXPECT_EQ(Item(item::豹胎易筋丸).数量(), c.pills) << at;
    if (*c.next) {
      EXPECT_EQ(game.arrived_at(), c.next) << at;
    } else {
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << at;
    }
  }
}

TEST(WanjiePrison, TheWonFightPaysWithSilverAndTheStyle) {
  struct Case {
    战斗结果 fight;
    int level_before, level_after;
    std::int64_t silver;
  };
  // The silver is paid on every win, 500 to 1500, but the style is raised just from 0 to 1: a
  // heroine already at level 4 keeps her 4.
  for (const Case& c : {Case{战斗结果::胜利, 0, 1, 1500},
                        {战斗结果::胜利, 4, 4, 1500},
                        {战斗结果::失败, 0, 0, 500}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    a_heroine_of("华山派");
    Style(style::一阳指).set_等级(c.level_before);
    game.fix_battle(战斗_万劫谷_段延庆, c.fight);
    game.enter(剧情_万劫谷_牢房);
    play_on(game);
    EXPECT_EQ(Style(style::一阳指).等级(), c.level_after);
    EXPECT_EQ(主角().银两(), c.silver);
    EXPECT_EQ(game.fought["战斗_万劫谷_段延庆"], 1);
    if (c.fight == 战斗结果::胜利) {
      EXPECT_EQ(game.arrived_at(), "剧情_主地图");
    } else {
      EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over"));
    }
  }
}

}  // namespace
}  // namespace lanchuan
