/*
 * Plays the three people met in the brothel: a pedlar who sells luck, a madam who offers rest, and
 * an elder in debt. Each case gets a game of its own, sets silver, figures or the errand's stage
 * before entering, plays one conversation through, and compares the record with the figures
 * expected. The cases sit on the borders of each rule, one step to either side.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

struct InTheBrothel {
  // The town outside is stood in for, so that leaving can be seen to lead there without playing
  // it.
  InTheBrothel() { game.stand_in({"剧情_襄阳"}); }
  StoryRig game;
};

TEST(Brothel, LuckIsSoldForTwoHundredWhenThePedlarHasIt) {
  struct Case {
    std::int64_t offer;  // the draw of one in five
    int option;
    std::int64_t silver, fortune, luck, silver_after, fortune_after;
  };
  // Exactly 200 is enough and leaves 0, while 199 buys nothing. Luck of 95 + 10 stops at 100,
  // though the full price is still paid: 900 - 200 = 700. In the last case no offer is made, and
  // option 0 means there is nothing to pick.
  for (const Case& c : {Case{1, 1, 200, 40, 7, 0, 47},
                        {1, 1, 199, 40, 7, 199, 40},
                        {1, 2, 500, 40, 7, 500, 40},
                        {1, 1, 900, 95, 10, 700, 100},
                        {2, 0, 500, 40, 3, 500, 40}}) {
    SCOPED_TRACE(testing::Message()
                 << "offer " << c.offer << ", option " << c.option << " with " << c.silver);
    InTheBrothel brothel;
    StoryRig& game = brothel.game;
    主角().set(属性::银两, c.silver);
    主角().set(属性::福缘, c.fortune);
    // Without the offer the second draw picks his line.
    game.fix_draws({c.offer, c.luck});
    game.enter(剧情_襄阳妓院).click("小宝货郎").run_for(100);
    game.read_on();
    if (c.option) game.pick(c.option).read_on();
    EXPECT_EQ(主角().银两(), c.silver_after);
    EXPECT_EQ(主角().福缘(), c.fortune_after);
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
  }
}

TEST(Brothel, TheMadamRestsHerForAPointOfChivalry) {
  struct Case {
    int option;
    std::int64_t chivalry, chivalry_after;
    bool rested;
  };
  for (const Case& c :
       {Case{1, 50, 49, true}, {2, 50, 49, true}, {2, 0, 0, true}, {3, 50, 50, false}}) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << " with " << c.chivalry);
    InTheBrothel brothel;
    StoryRig& game = brothel.game;
    // Life starts at 1, so that reaching the maximum can come from the rest alone.
    主角().set(属性::生命, 1);
    主角().set(属性::侠义, c.chivalry);
    game.enter(剧情_襄阳妓院).click("老鸨").run_for(100);
    game.read_on().pick(c.option).read_on();
    EXPECT_EQ(主角().侠义(), c.chivalry_after);
    EXPECT_EQ(主角().生命() == 主角().生命上限(), c.rested);
  }
}

TEST(Brothel, TheElderGoesToSongshanOnlyOnTheErrandAndWithHisDebtPaid) {
  struct Case {
    int stage;
    std::int64_t silver, silver_after;
    int stage_after;
  };
  for (const Case& c :
       {Case{8, 1000, 0, 9}, {8, 999, 999, 8}, {7, 5000, 5000, 7}, {9, 5000, 5000, 9}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " with " << c.silver);
    InTheBrothel brothel;
    StoryRig& game = brothel.game;
    通用_设置全局标记(Flag(flag::左冷禅), c.stage);
    主角().set(属性::银两, c.silver);
    game.enter(剧情_襄阳妓院).click("玉机子").run_for(100);
    game.read_on();
    EXPECT_EQ(主角().银两(), c.silver_after);
    EXPECT_EQ(通用_获取全局标记(Flag(flag::左冷禅)), c.stage_after);
  }
}

// Once she has paid his debt he knows her again; before the errand she is a stranger to him.
TEST(Brothel, TheElderKnowsHerOnceSheHasPaidHisDebt) {
  for (const auto& [stage, knows_her] : {std::pair{0, false}, {7, false}, {9, true}, {14, true}}) {
    InTheBrothel brothel;
    StoryRig& game = brothel.game;
    通用_设置全局标记(Flag(flag::左冷禅), stage);
    // Stops as soon as the dialogue is up, because it is his first words that tell whether he
    // knows her.
    game.enter(剧情_襄阳妓院).click("玉机子").run_until_shown("v_dialogue");
    const std::string said = game.text("v_dialogue");
    EXPECT_EQ(said.find("又是你") != std::string::npos, knows_her) << stage << ": " << said;
    // The two phrases exclude each other: this one must be missing exactly when the other is
    // there.
    EXPECT_EQ(said.find("黄毛丫头") == std::string::npos, knows_her) << stage << ": " << said;
  }
}

}  // namespace
}  // namespace lanchuan
