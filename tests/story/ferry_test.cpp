/*
 * Talks to two men at the ferry, 张三 and 杨过, and checks what each does for her. The fixture enters
 * the scene first and the tests set flags, items and level afterwards, so these must count at the
 * click and not at the entry. The map and 剧情_侠客岛 stand in, and arrived_at tells whether she has
 * left for one of them.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

struct AtTheFerry {
  AtTheFerry() {
    game.stand_in({"剧情_主地图", "剧情_侠客岛"});
    game.enter(剧情_渡口).run_for(100);
  }
  StoryRig game;
};

TEST(Ferry, TheEnvoyTakesOnlyAnInvitedGuestWithTheToken) {
  struct Case {
    int invitation;
    bool token;
    bool aboard;
  };
  // Only an invitation of exactly 1 together with the token gets her aboard; 2 and 3 are refused
  // even with it. She keeps the token either way.
  for (const Case& c : {Case{0, true, false},
                        {1, false, false},
                        {1, true, true},
                        {2, true, false},
                        {3, true, false}}) {
    AtTheFerry ferry;
    set_flag(flag::侠客岛, c.invitation);
    Item(item::赏善罚恶令).set_数量(c.token ? 1 : 0);
    talk_to(ferry.game, "张三");
    EXPECT_EQ(ferry.game.arrived_at() == "剧情_侠客岛", c.aboard) << c.invitation << c.token;
    EXPECT_EQ(Item(item::赏善罚恶令).数量(), c.token ? 1 : 0);
    if (!c.aboard) {
      ferry.game.click("离开").run_for(100);
      EXPECT_EQ(ferry.game.arrived_at(), "剧情_主地图");
    }
  }
}

TEST(Ferry, YangGuoFightsFromLevelTwentyAndTeachesOnce) {
  struct Case {
    std::int64_t level;
    战斗结果 first, second;
    int bouts;
    bool palm;
  };
  for (const Case& c : {Case{19, 战斗结果::胜利, 战斗结果::胜利, 0, false},
                        {20, 战斗结果::失败, 战斗结果::失败, 2, false},
                        {20, 战斗结果::失败, 战斗结果::胜利, 2, true},
                        {100, 战斗结果::胜利, 战斗结果::胜利, 2, true}}) {
    AtTheFerry ferry;
    主角().set(属性::等级, c.level);
    for (const 战斗结果 result : {c.first, c.second}) {
      ferry.game.fix_battle(战斗_渡口_杨过, result);
      talk_to(ferry.game, "杨过");
      // Below level 20 no choice comes up, so nothing is picked and the bouts stay at 0.
      if (asks_to_choose(ferry.game)) play_on(ferry.game.pick(1));
    }
    EXPECT_EQ(ferry.game.fought["战斗_渡口_杨过"], c.bouts) << c.level;
    EXPECT_EQ(knows(style::黯然销魂掌), c.palm) << c.level;
    EXPECT_EQ(ferry.game.arrived_at(), "剧情_渡口");
  }
}

}  // namespace
}  // namespace lanchuan
