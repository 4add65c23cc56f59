/*
 * Plays the gate of the 刘 house and the ceremony inside. At the gate 金盆洗手帖 or 五岳令 opens the way,
 * until the flag 衡山 says that the ceremony has been held. The ceremony sets that flag and sends
 * her on by what she carries and answers. Items and flags are in place before a scene is entered,
 * because both scenes branch on them.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// Through the lines and the figures' comings and goings between them, until a choice is put to
// her or nothing more waits for a click.
TEST(LiuMansionGate, TheDiscipleAdmitsAGuestOrTheEnvoyAndNobodyElse) {
  struct Case {
    bool invitation, token;
    const char* arrived;
  };
  for (const Case& c : {Case{false, false, "剧情_衡阳刘府"},
                        {true, false, "剧情_金盆洗手"},
                        {false, true, "剧情_金盆洗手"},
                        {true, true, "剧情_金盆洗手"}}) {
    SCOPED_TRACE(testing::Message() << "invitation " << c.invitation << ", token " << c.token);
    StoryRig game;
    game.stand_in({"剧情_金盆洗手"});
    // The bool turns into a count, 1 for held and 0 for not, and is compared in the same way
    // below.
    Item(item::金盆洗手帖).set_数量(c.invitation);
    Item(item::五岳令).set_数量(c.token);
    game.enter(剧情_衡阳刘府).click("衡山弟子");
    play_on(game).run_for(100);
    EXPECT_EQ(game.arrived_at(), c.arrived);
    EXPECT_EQ(Item(item::金盆洗手帖).数量(), c.invitation) << "shown, not given up";
    EXPECT_EQ(Item(item::五岳令).数量(), c.token);
    // Only the guest turned away is still at the gate; the others have moved on and have no 离开 to
    // click here.
    if (c.invitation || c.token) continue;
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  }
}

TEST(LiuMansionGate, AfterTheCeremonyTheHouseIsEmptyAndSheSaysSoUnlessALoadRestartedIt) {
  struct Case {
    int 衡山;
    bool events_allowed, remark;
  };
  // 衡山 at 1 and at 3 empty the house alike. In the last row story events are off, so the house is
  // just as empty but she says nothing.
  for (const Case& c : {Case{1, true, true}, {3, true, true}, {1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "衡山 " << c.衡山 << ", events " << c.events_allowed);
    StoryRig game;
    通用_设置全局标记(Flag(flag::衡山), c.衡山);
    // Even with an invitation in hand she must find no disciple at the gate.
    Item(item::金盆洗手帖).set_数量(1);
    游戏数据().set_允许剧本事件(c.events_allowed);
    game.enter(剧情_衡阳刘府).run_for(500);
    // Looked for before read_on(), which carries the story past the remark.
    EXPECT_EQ(game.shows("v_dialogue"), c.remark);
    game.read_on();
    EXPECT_FALSE(game.shows("衡山弟子"));
    EXPECT_TRUE(game.shows("主界面"));
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  }
}

TEST(HandWashing, HeldOnceInEitherVersionAndOnlyTheGuestMayFollow) {
  struct Case {
    bool token;
    int option;  // 0 where no choice is put to her
    const char* arrived;
    int 左冷禅_after;
  };
  // With the token no choice is put to her, although she holds the invitation too, and 左冷禅 moves
  // from 1 to 3. As a guest she follows with option 1 or returns to 衡阳 with option 2, and 左冷禅
  // stays at 1.
  for (const Case& c : {Case{true, 0, "剧情_衡阳", 3},
                        {false, 1, "剧情_曲终人散", 1},
                        {false, 2, "剧情_衡阳", 1}}) {
    SCOPED_TRACE(testing::Message() << "token " << c.token << ", option " << c.option);
    StoryRig game;
    game.stand_in({"剧情_曲终人散", "剧情_衡阳"});
    Item(item::金盆洗手帖).set_数量(1);
    Item(item::五岳令).set_数量(c.token);
    // The token came before its errand: the ceremony moves the chain on all the same.
    通用_设置全局标记(Flag(flag::左冷禅), 1);
    game.enter(剧情_金盆洗手);
    // The main screen stays hidden while the ceremony plays.
    EXPECT_FALSE(game.shows("主界面"));
    play_on(game);
    EXPECT_EQ(asks_to_choose(game), c.option != 0);
    // Checked here and again at the end, so that neither answer can undo it.
    EXPECT_EQ(flag_value(flag::衡山), 1) << "written before the last choice";
    if (c.option) play_on(game.pick(c.option));
    game.run_for(100);
    EXPECT_EQ(game.arrived_at(), c.arrived);
    EXPECT_EQ(flag_value(flag::左冷禅), c.左冷禅_after);
    EXPECT_EQ(flag_value(flag::衡山), 1);
  }
}

}  // namespace
}  // namespace lanchuan
