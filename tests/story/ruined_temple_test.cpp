/*
 * Enters 剧情_破庙 at different points of the story and checks which episode plays and what it leaves
 * behind. With flag::林平之 at 1 she can rescue him from 木高峰; with that flag unset and flag::破庙 at 1
 * she meets 程英 and 李莫愁. Either needs set_允许剧本事件(true), and all of this must be set before
 * entering. The rescue itself moves the flags to 2 and 1.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(RuinedTemple, TheRescueFightsOnlyForAHeroineWithoutASectAndMayBeLeftForLater) {
  struct Case {
    const char* sect;
    int option;
    int fights, 林平之_after, 破庙_after;
    const char* arrived;
  };
  // A sect spares her the fight but leads to the same flags, 2 and 1. Option 2 leaves them at 1
  // and 0, as they were on entering, which is what keeps the rescue open for another visit.
  for (const Case& c : {Case{"无门派", 1, 1, 2, 1, "剧情_破庙"},
                        {"少林派", 1, 0, 2, 1, "剧情_破庙"},
                        {"无门派", 2, 0, 1, 0, "剧情_主地图"}}) {
    SCOPED_TRACE(testing::Message() << c.sect << ", option " << c.option);
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    主角().set_门派(c.sect);
    通用_设置全局标记(Flag(flag::林平之), 1);
    game.fix_battle(战斗_破庙_木高峰, 战斗结果::胜利);
    play_on(game.enter(剧情_破庙));
    ASSERT_TRUE(asks_to_choose(game));
    play_on(game.pick(c.option)).run_for(100);
    EXPECT_EQ(game.fought["战斗_破庙_木高峰"], c.fights);
    EXPECT_EQ(flag_value(flag::林平之), c.林平之_after);
    EXPECT_EQ(flag_value(flag::破庙), c.破庙_after);
    EXPECT_EQ(game.arrived_at(), c.arrived);
    // Option 2 has already taken her to the map, where the checks of the scene below do not apply.
    if (c.option != 1) continue;
    EXPECT_FALSE(game.shows("木高峰"));
    EXPECT_FALSE(game.shows("林震南"));
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

// Only a sect's disciple has a master to send her; the head of a sect or cult, or one of its
// members, names what stands behind her instead.
TEST(RuinedTemple, SheNamesWhoTrulyStandsBehindHer) {
  struct Case {
    const char *sect, *title, *said, *never;
  };
  // What she says need not repeat her sect or title: 日月教 is spoken of as 日月神教, and 第五恶人 names
  // 南海鳄神. The last column holds a word that belongs to another kind of answer, such as 家师 from the
  // head of a sect.
  for (const Case& c : {Case{"少林派", "少林派弟子", "少林派弟子", "教主"},
                        {"武当派", "武当掌门", "武当掌门", "家师"},
                        {"明教", "明教教主", "明教教主", "家师"},
                        {"日月教", "惊涛堂堂主", "日月神教", "家师"},
                        {"南海派", "第五恶人", "南海鳄神", "名门"}}) {
    SCOPED_TRACE(c.title);
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    主角().set_门派(c.sect);
    主角().set_称号(c.title);
    通用_设置全局标记(Flag(flag::林平之), 1);
    play_on(game.enter(剧情_破庙));
    ASSERT_TRUE(asks_to_choose(game));
    game.pick(1);
    // heard_on and not play_on, which would click the pages away without keeping their text.
    const std::string heard = heard_on(game);
    EXPECT_NE(heard.find(c.said), std::string::npos) << heard;
    EXPECT_EQ(heard.find(c.never), std::string::npos) << heard;
    EXPECT_EQ(game.fought["战斗_破庙_木高峰"], 0);
  }
}

TEST(RuinedTemple, LosingToAnEnemyEndsTheGame) {
  for (const bool rescue : {true, false}) {
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    // The flag chooses the enemy: 林平之 leads to 木高峰, 破庙 to 李莫愁. Both battles are fixed as lost, so
    // the same steps serve either. No sect is set, because the rescue comes to a fight only
    // without one.
    通用_设置全局标记(Flag(rescue ? flag::林平之 : flag::破庙), 1);
    game.fix_battle(战斗_破庙_木高峰, 战斗结果::失败);
    game.fix_battle(战斗_破庙_李莫愁1, 战斗结果::失败);
    play_on(game.enter(剧情_破庙));
    play_on(game.pick(1)).run_for(100);
    EXPECT_FALSE(game.shows("主界面")) << rescue;
    // A lost rescue does not advance the story, so the flag keeps its 1; in the other episode it
    // was never set.
    EXPECT_EQ(flag_value(flag::林平之), rescue ? 1 : 0);
  }
}

TEST(RuinedTemple, 程英IsHelpedOrLeftButTheEpisodeComesOnce) {
  struct Case {
    int option;
    std::int64_t chivalry_after, pills_after;
    bool learns;
    const char* arrived;
  };
  // From chivalry 20, option 1 adds 10 and option 2 teaches 弹指神通 instead; both give 5 pills.
  // Option 3 gives nothing and goes to the map.
  for (const Case& c : {Case{1, 30, 5, false, "剧情_破庙"},
                        {2, 20, 5, true, "剧情_破庙"},
                        {3, 20, 0, false, "剧情_主地图"}}) {
    SCOPED_TRACE(testing::Message() << "option " << c.option);
    StoryRig game;
    游戏数据().set_允许剧本事件(true);
    主角().set(属性::侠义, 20);
    通用_设置全局标记(Flag(flag::破庙), 1);
    game.fix_battle(战斗_破庙_李莫愁1, 战斗结果::胜利);
    game.fix_battle(战斗_破庙_李莫愁2, 战斗结果::胜利);
    play_on(game.enter(剧情_破庙));
    ASSERT_TRUE(asks_to_choose(game));
    play_on(game.pick(c.option)).run_for(100);
    // Holds for option 3 too: unlike the rescue, leaving uses the episode up.
    EXPECT_EQ(flag_value(flag::破庙), 2);
    EXPECT_EQ(主角().侠义(), c.chivalry_after);
    EXPECT_EQ(Item(item::九花玉露丸).数量(), c.pills_after);
    EXPECT_EQ(knows(style::弹指神通), c.learns);
    EXPECT_EQ(game.arrived_at(), c.arrived);
    if (c.option == 3) continue;
    for (const char* gone : {"李莫愁", "程英", "黄药师"}) EXPECT_FALSE(game.shows(gone)) << gone;
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

// Afterwards, or after a load, only the way out; the remark only when she walks in.
TEST(RuinedTemple, EmptyOrRestartedItOffersOnlyTheWayOut) {
  struct Case {
    int 林平之, 破庙;
    bool events_allowed, remark;
  };
  // Both episodes over, neither begun, and both flags at 1 with events not allowed. The last row
  // shows that the permission outweighs the flags: no remark, no choice.
  for (const Case& c : {Case{2, 2, true, true}, {0, 0, true, true}, {1, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "林平之 " << c.林平之 << ", events " << c.events_allowed);
    StoryRig game;
    通用_设置全局标记(Flag(flag::林平之), c.林平之);
    通用_设置全局标记(Flag(flag::破庙), c.破庙);
    游戏数据().set_允许剧本事件(c.events_allowed);
    // Only lets time pass, so that a remark is still open for the check below; reading on would
    // have closed it.
    game.enter(剧情_破庙).run_for(500);
    EXPECT_EQ(game.shows("v_dialogue"), c.remark);
    game.read_on();
    EXPECT_FALSE(asks_to_choose(game));
    EXPECT_TRUE(game.shows("主界面"));
    EXPECT_EQ(flag_value(flag::林平之), c.林平之);
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

}  // namespace
}  // namespace lanchuan
