/*
 * Plays the valley scenario from a prepared state, then reads back the flag 左冷禅, two attributes
 * and the fights that took place. InTheValley puts the state in place, a test fixes the battle
 * results next, and enter() comes last, because the fights break out during the entry itself. The
 * main map merely stands in, so leaving is checked by the name of the scenario she ends at.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

struct InTheValley {
  explicit InTheValley(int errand, bool events = true) {
    game.stand_in({"剧情_主地图"});
    游戏数据().set_允许剧本事件(events);
    set_flag(flag::左冷禅, errand);
    主角().set(属性::侠义, 50);
    主角().set(属性::福缘, 30);
  }
  StoryRig& enter() { return play_on(game.enter(剧情_铸剑谷)); }
  StoryRig game;
};

TEST(SwordCastingValley, TheNunsErrandIsFoughtOutOnTheNextVisitAndPaidForInHonour) {
  struct Case {
    int errand;
    bool events;
    int errand_after;
    const char* fight;  // or none
    std::int64_t 侠义, 福缘;
  };
  // The two errands pay differently: 11 takes 10 from 侠义 (50 to 40), while 12 adds 10 to it and 20
  // to 福缘 (30 to 50). The values 10, 13 and 14, or script events switched off, leave everything as
  // it was.
  for (const Case& c : {Case{11, true, 13, "战斗_铸剑谷_定逸", 40, 30},
                        {12, true, 14, "战斗_铸剑谷_杀手", 60, 50},
                        {11, false, 11, nullptr, 50, 30},
                        {12, false, 12, nullptr, 50, 30},
                        {10, true, 10, nullptr, 50, 30},
                        {13, true, 13, nullptr, 50, 30},
                        {14, true, 14, nullptr, 50, 30}}) {
    SCOPED_TRACE(testing::Message() << "errand " << c.errand << ", events " << c.events);
    InTheValley valley(c.errand, c.events);
    valley.game.fix_battle(战斗_铸剑谷_定逸, 战斗结果::胜利);
    valley.game.fix_battle(战斗_铸剑谷_杀手, 战斗结果::胜利);
    valley.enter();
    // The count is taken before the lookup below, since indexing a map with an absent name adds an
    // entry and would spoil it.
    EXPECT_EQ(valley.game.fought.size(), c.fight ? 1u : 0u);
    if (c.fight) {
      EXPECT_EQ(valley.game.fought[c.fight], 1);
    }
    EXPECT_EQ(flag_value(flag::左冷禅), c.errand_after);
    EXPECT_EQ(主角().侠义(), c.侠义);
    EXPECT_EQ(主角().福缘(), c.福缘);
    for (const char* gone : {"定逸师太", "职业杀手"}) EXPECT_FALSE(valley.game.shows(gone));
    valley.game.click("离开");
    EXPECT_EQ(ends_at(valley.game), "剧情_主地图");
  }
}

TEST(SwordCastingValley, ALostFightEndsTheGameAndLeavesTheErrandOpen) {
  for (const auto& [errand, fight] :
       {std::pair{11, "战斗_铸剑谷_定逸"}, {12, "战斗_铸剑谷_杀手"}}) {
    InTheValley valley(errand);
    valley.game.fix_battle(fight, 战斗结果::失败);
    valley.enter();
    EXPECT_TRUE(valley.game.run_until_shown("重新开始").shows("v_game_over")) << errand;
    // A defeat neither moves the flag on nor touches 侠义.
    EXPECT_EQ(flag_value(flag::左冷禅), errand);
    EXPECT_EQ(主角().侠义(), 50);
  }
}

TEST(SwordCastingValley, TheLooseStoneTeachesTheFistOnceInEveryBranch) {
  struct Case {
    int errand;
    std::int64_t fist, after_one, after_two;
  };
  // Each look adds a level until the fist stands at 2: from 0 the two looks give 1 and 2, from 1
  // they give 2 and 2, and 5 is left alone.
  for (const Case& c :
       {Case{11, 1, 2, 2}, {12, 1, 2, 2}, {0, 1, 2, 2}, {0, 0, 1, 2}, {0, 2, 2, 2}, {0, 5, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << "errand " << c.errand << ", fist " << c.fist);
    InTheValley valley(c.errand);
    主角().set(属性::野球拳, c.fist);
    valley.game.fix_battle(战斗_铸剑谷_定逸, 战斗结果::胜利);
    valley.game.fix_battle(战斗_铸剑谷_杀手, 战斗结果::胜利);
    valley.enter();
    talk_to(valley.game, "野球拳/像框");
    EXPECT_EQ(主角()[属性::野球拳], c.after_one);
    talk_to(valley.game, "野球拳/像框");
    EXPECT_EQ(主角()[属性::野球拳], c.after_two);
    valley.game.click("离开");
    EXPECT_EQ(ends_at(valley.game), "剧情_主地图");
  }
}

}  // namespace
}  // namespace lanchuan
