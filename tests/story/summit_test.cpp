/*
 * Plays the last bouts of the story and checks how it closes: by the way back, the start menu, the
 * end menu or the completion mark. AtTheSummit wraps the programs that show an ending so that each
 * call adds a line to one log, and the tests compare that log as a whole, which fixes both what
 * happens and in which order. Battles are fixed in advance, so a result leads straight to its
 * ending. Screens and the running scenario are then checked apart from the log.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_notification.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The summit, with a log of what closes the story there, in its order: the captions with their
// scroll times, the notices, the completion mark and the two menus. Each still does what it does.
struct AtTheSummit {
  explicit AtTheSummit(bool invited = true) {
    Item(item::华山论剑请帖).set_数量(invited ? 1 : 0);
    note(通知系统_显示全屏字幕.name(),
         [](Args a) { return "字幕 " + std::to_string(a[1].as_integer()); });
    note(通知系统_显示系统提示.name(), [](Args a) {
      // The second argument is optional and is added only when it holds something, so a plain
      // notice is logged as its text alone.
      return "提示 " + a[0].as_text() +
             (a.size() > 1 && !a[1].is_nothing() ? " " + a[1].to_text() : "");
    });
    note(通用_显示开始菜单.name(), [](Args) { return std::string("开始菜单"); });
    note(通用_显示结束菜单.name(), [](Args) { return std::string("结束菜单"); });
    // The mark is another place's to write; here it is only noted.
    GF::api().add(澜二_存档.name(), [this](Args) -> Value {
      happened.emplace_back("存档");
      return {};
    });
  }

  // Logs the call and then runs what stood under that name before. The entry is written first, so
  // the log follows the order of the calls even when a program waits for a click or starts
  // another. The original is fetched before the name is taken, and its parameters are passed on
  // unchanged.
  void note(std::string_view program, std::function<std::string(Args)> entry) {
    const RoutineRef original = GF::api().find(program);
    GF::api().add(
        program,
        [this, original, entry](Args arguments) {
          happened.push_back(entry(arguments));
          return original->body(arguments);
        },
        original->parameters);
  }

  // Clicks on through lines, notices and captions until none is left.
  void play_to_the_end() {
    // Clicks whatever waits, dialogue first, then notice, then caption, and does not stop for a
    // choice as read_on does. FAIL only leaves this method, so the checks of the test still run
    // and show how far the story came.
    for (int clicks = 0; clicks < 1000; ++clicks) {
      game.run_for(50);
      const char* waiting = nullptr;
      for (const char* each : {"v_dialogue", "v_notification/提示框", "全屏字幕"}) {
        if (!waiting && game.shows(each)) waiting = each;
      }
      if (!waiting) return;
      game.click(waiting);
    }
    FAIL() << "still reading after 1000 clicks";
  }

  StoryRig game;
  std::vector<std::string> happened;
};

constexpr std::string_view the_notice = "[04]《澜川侠影3》[02]超强初始档已建立";

TEST(Summit, WithoutTheInvitationThereIsOnlyTheWayBack) {
  AtTheSummit summit(false);
  StoryRig& game = summit.game;
  game.enter(剧情_华山论剑).read_on();
  EXPECT_TRUE(game.shows("主界面"));
  EXPECT_EQ(game.text("v_scene/指令"), "离开");
  EXPECT_FALSE(game.shows("匪兵甲"));
  EXPECT_THAT(game.fought, IsEmpty());

  game.click("离开").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_主地图");
}

// The epilogue is an empty room here, so a win stops at its door with only the caption logged. A
// loss goes on to the start menu and leaves no scenario running. Neither counts as game over.
TEST(Summit, TheFirstBoutDecidesBetweenTheEpilogueAndTheStartMenu) {
  for (const 战斗结果 result : {战斗结果::失败, 战斗结果::胜利}) {
    const bool won = result == 战斗结果::胜利;
    SCOPED_TRACE(won ? "won" : "lost");
    AtTheSummit summit;
    StoryRig& game = summit.game;
    game.stand_in({"剧情_华山论剑_幻想"});
    game.fix_battle(战斗_论剑_匪兵, result);
    game.enter(剧情_华山论剑);
    EXPECT_FALSE(game.shows("主界面"));
    summit.play_to_the_end();

    EXPECT_EQ(game.fought["战斗_论剑_匪兵"], 1);
    EXPECT_FALSE(game.shows("v_game_over"));
    if (won) {
      EXPECT_THAT(summit.happened, ElementsAre("字幕 10000"));
      EXPECT_EQ(game.arrived_at(), "剧情_华山论剑_幻想");
      EXPECT_FALSE(game.shows("v_game_start"));
    } else {
      EXPECT_THAT(summit.happened, ElementsAre("字幕 10000", "开始菜单"));
      EXPECT_EQ(game.arrived_at(), "") << "nothing runs after the ending";
      EXPECT_TRUE(game.shows("v_game_start"));
    }
  }
}

// Listed in the order they are fought, which the count of bouts after a loss depends on.
constexpr std::string_view epilogue_bouts[] = {"战斗_论剑_乔峰", "战斗_论剑_东方不败",
                                               "战斗_论剑_无名僧", "战斗_论剑_墨叟"};

TEST(Epilogue, EachLostBoutIsGameOverAndLeavesNoMark) {
  // With lost at 1, the first bout is won, the second is lost and the other two are never reached,
  // so the counts are 1, 1, 0, 0.
  for (std::size_t lost = 0; lost < std::size(epilogue_bouts); ++lost) {
    SCOPED_TRACE(epilogue_bouts[lost]);
    AtTheSummit summit;
    StoryRig& game = summit.game;
    for (std::size_t bout = 0; bout < std::size(epilogue_bouts); ++bout)
      game.fix_battle(epilogue_bouts[bout], bout == lost ? 战斗结果::失败 : 战斗结果::胜利);
    game.enter(剧情_华山论剑_幻想);
    summit.play_to_the_end();

    EXPECT_THAT(summit.happened, ElementsAre("结束菜单"));
    // The menu may still be on its way when nothing waits for a click any more, so this waits for
    // its button.
    EXPECT_TRUE(game.run_until_shown("重新开始").shows("v_game_over"));
    for (std::size_t bout = 0; bout < std::size(epilogue_bouts); ++bout)
      EXPECT_EQ(game.fought[std::string(epilogue_bouts[bout])], bout <= lost ? 1 : 0);
  }
}

// On the road he never names himself, so she can know him again only by his face, and only a fight
// won or a kowtow leaves a count of their meetings.
TEST(Epilogue, SheGreetsTheOldManAsOneSheMetOnTheRoadOnlyIfSheDid) {
  struct Case {
    FlagId count;
    int meetings;
    const char* her_words;
  };
  // Either count is enough to be known: two fights won or a single kowtow bring the same words,
  // and with no meeting she asks who he is.
  for (const Case& c : {Case{flag::打墨叟, 0, "阁下究竟是什么来路"},
                        {flag::打墨叟, 2, "又是你这个拦路的老头儿"},
                        {flag::拜墨叟, 1, "又是你这个拦路的老头儿"}}) {
    AtTheSummit summit;
    // Her own lines join the log in this test only. Contains is used because her other words and
    // the ending are logged beside the greeting.
    summit.note(对话系统_显示主角对话.name(), [](Args a) { return a[0].as_text(); });
    set_flag(c.count, c.meetings);
    // Losing the first bout cuts the play short; the greeting has been spoken by then.
    summit.game.fix_battle(战斗_论剑_乔峰, 战斗结果::失败);
    summit.game.enter(剧情_华山论剑_幻想);
    summit.play_to_the_end();
    EXPECT_THAT(summit.happened, Contains(HasSubstr(c.her_words))) << c.meetings;
  }
}

// The log must match entry for entry, so a mark set before the notice, a second menu or a stray
// caption would each fail. Each bout must also be fought exactly once.
TEST(Epilogue, FourVictoriesBringTheNoticeThenTheMarkThenTheStartMenu) {
  AtTheSummit summit;
  StoryRig& game = summit.game;
  for (const std::string_view bout : epilogue_bouts) game.fix_battle(bout, 战斗结果::胜利);
  game.enter(剧情_华山论剑_幻想);
  EXPECT_FALSE(game.shows("主界面"));
  summit.play_to_the_end();

  EXPECT_THAT(summit.happened, ElementsAre("提示 " + std::string(the_notice), "存档", "开始菜单"));
  EXPECT_TRUE(game.shows("v_game_start"));
  EXPECT_FALSE(game.shows("v_game_over"));
  for (const std::string_view bout : epilogue_bouts) EXPECT_EQ(game.fought[std::string(bout)], 1);
}

// The whole road, with nothing standing in but the battles and the mark.
TEST(Summit, AWinnerClimbsOnIntoTheEpilogue) {
  AtTheSummit summit;
  StoryRig& game = summit.game;
  // All five battles are fixed because the epilogue is real here and follows in the same run.
  game.fix_battle(战斗_论剑_匪兵, 战斗结果::胜利);
  for (const std::string_view bout : epilogue_bouts) game.fix_battle(bout, 战斗结果::胜利);
  game.enter(剧情_华山论剑);
  summit.play_to_the_end();
  // One log spans both places: the caption comes from the summit, the other three entries from the
  // end of the epilogue.
  EXPECT_THAT(summit.happened,
              ElementsAre("字幕 10000", "提示 " + std::string(the_notice), "存档", "开始菜单"));
  EXPECT_EQ(Item(item::华山论剑请帖).数量(), 1) << "the invitation is shown, not taken";
}

}  // namespace
}  // namespace lanchuan
