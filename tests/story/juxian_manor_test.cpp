/*
 * Plays the manor's gate and the gathering behind it. The gate lets her in only with 聚贤庄请帖 in
 * hand, and the flag 乔峰 decides whether a gatekeeper stands there: at 0 he does, at 1 or 2 he is
 * gone. At the gathering one choice picks her side, option 1 leading to a single battle and option
 * 2 to a chain of four. Battle results are fixed before the scene is entered, so each road is
 * settled beforehand.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(JuxianGate, TheGatekeeperAdmitsOnlyTheInvited) {
  for (const auto& [invited, next] :
       {std::pair{true, "剧情_聚贤庄_乔峰"}, {false, "剧情_主地图"}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图", "剧情_聚贤庄_乔峰"});
    set_flag(flag::乔峰, 0);
    Item(item::聚贤庄请帖).set_数量(invited ? 1 : 0);
    game.enter(剧情_聚贤庄).click("游驹").run_for(100);
    play_on(game);
    // Turned away, she is still at the gate after the talk and reaches the map only by leaving;
    // with the invitation the talk itself moves her on.
    if (!invited) game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), next) << invited;
  }
}

// Her remark on the ruin comes only with a place entered in play, never on loading a save there.
TEST(JuxianGate, AfterTheGatheringNoGatekeeperStands) {
  struct Case {
    int gathering;
    bool events, remark;
  };
  // Both outcomes of the gathering, 1 and 2, empty the gate alike. The last row switches story
  // events off, and then the remark must stay away.
  for (const Case& c : {Case{1, true, true}, {2, true, true}, {2, false, false}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    游戏数据().set_允许剧本事件(c.events);
    set_flag(flag::乔峰, c.gathering);
    game.enter(剧情_聚贤庄).run_for(500);
    EXPECT_EQ(game.shows("v_dialogue"), c.remark) << c.gathering << c.events;
    play_on(game);
    EXPECT_FALSE(game.shows("游驹"));
    game.click("离开");
    EXPECT_EQ(ends_at(game), "剧情_主地图");
  }
}

TEST(JuxianGathering, EachSideFightsItsOwnBattles) {
  const std::vector<const char*> his_side = {"战斗_聚贤庄_杀手", "战斗_聚贤庄_何太冲",
                                             "战斗_聚贤庄_岳不群", "战斗_聚贤庄_灭绝"};
  struct Case {
    int option, 昆仑派, flag;
    std::vector<const char*> fights;
  };
  // 昆仑派 at 2: she once killed 何太冲, who stands there all the same and has a word to say.
  for (const Case& c : {Case{1, 0, 2, {"战斗_聚贤庄_乔峰"}},
                        {1, 2, 2, {"战斗_聚贤庄_乔峰"}},
                        {2, 0, 1, his_side},
                        {2, 2, 1, his_side}}) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << ", 昆仑派 " << c.昆仑派);
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    set_flag(flag::乔峰, 0);
    set_flag(flag::昆仑派, c.昆仑派);
    Item(item::聚贤庄请帖).set_数量(1);
    for (const char* fight : c.fights) game.fix_battle(fight, 战斗结果::胜利);
    game.enter(剧情_聚贤庄_乔峰);
    play_on(game);
    play_on(game.pick(c.option));
    EXPECT_EQ(flag_value(flag::乔峰), c.flag);
    // Compared as well as the names, so that a battle outside the row's list fails too.
    EXPECT_EQ(game.fought.size(), c.fights.size());
    for (const char* fight : c.fights) EXPECT_EQ(game.fought[fight], 1) << fight;
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
    // The invitation is still hers after the gathering.
    EXPECT_EQ(Item(item::聚贤庄请帖).数量(), 1);
  }
}

TEST(JuxianGathering, ALossOnEitherSideEndsTheGame) {
  struct Case {
    int option;
    const char* lost;
    const char* never_fought;
  };
  // The battle never fought belongs to the other side in the first row. In the second it is the
  // next of the chain, which has to stop at the loss to 何太冲.
  for (const Case& c : {Case{1, "战斗_聚贤庄_乔峰", "战斗_聚贤庄_杀手"},
                        {2, "战斗_聚贤庄_何太冲", "战斗_聚贤庄_岳不群"}}) {
    StoryRig game;
    set_flag(flag::乔峰, 0);
    // Reached only by option 2, where it must be won for the chain to get as far as 何太冲.
    game.fix_battle("战斗_聚贤庄_杀手", 战斗结果::胜利);
    game.fix_battle(c.lost, 战斗结果::失败);
    game.enter(剧情_聚贤庄_乔峰);
    play_on(game);
    play_on(game.pick(c.option));
    EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over")) << c.lost;
    EXPECT_EQ(game.fought[c.lost], 1) << c.lost;
    EXPECT_EQ(game.fought.count(c.never_fought), 0u) << c.lost;
  }
}

// 岳不群 knows his own disciple, and one who left him or was cast out, from a stranger.
TEST(JuxianGathering, HerOldMasterSpeaksToHerAsWhatSheIsToHim) {
  struct Case {
    const char *sect, *title;
    int cast_out;
    const char* words;
  };
  // Being in 华山派 makes her his disciple. Outside it, the title 华山叛徒 is enough for the words to a
  // former one, as is 华山弃徒 together with its flag; with no title and no flag she is a stranger.
  for (const Case& c : {Case{"华山派", "华山派弟子", 0, "你身为华山弟子"},
                        {"无门派", "华山叛徒", 0, "你早已不是华山门下"},
                        {"明教", "华山弃徒", 1, "你早已不是华山门下"},
                        {"无门派", "", 0, "姑娘误入歧途"}}) {
    StoryRig game;
    set_flag(flag::乔峰, 0);
    主角().set_门派(c.sect);
    主角().set_称号(c.title);
    set_flag(flag::华山弃徒, c.cast_out);
    // Two wins bring the chain to 岳不群, and the loss to him ends it there.
    game.fix_battle("战斗_聚贤庄_杀手", 战斗结果::胜利);
    game.fix_battle("战斗_聚贤庄_何太冲", 战斗结果::胜利);
    game.fix_battle("战斗_聚贤庄_岳不群", 战斗结果::失败);
    game.enter(剧情_聚贤庄_乔峰);
    play_on(game);
    // Not wrapped in play_on(), because heard_through() below does the reading and returns the
    // words spoken on the way.
    game.pick(2);
    EXPECT_NE(heard_through(game).find(c.words), std::string::npos) << c.sect << " " << c.title;
  }
}

}  // namespace
}  // namespace lanchuan
