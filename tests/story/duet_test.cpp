#include "script/01_data/events.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_scene.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

constexpr double the_piece_ms = 100'000;

// Arrived from the ceremony, as a guest who followed the two into the woods.
struct Woods {
  Woods() {
    game.stand_in({"剧情_衡阳"});
    通用_设置全局标记(Flag(flag::衡山), 1);
    Item(item::玉真散).set_数量(1);
  }
  // Through the opening; the piece then plays on until it ends.
  StoryRig& listen() {
    game.enter(剧情_曲终人散);
    return game.read_on();
  }
  StoryRig game;
};

TEST(Duet, WhoeverWinsTheDyingMenLeaveHerTheScore) {
  struct Case {
    战斗结果 result;
    int 衡山;
    std::int64_t 杀孽, 玉真散;
  };
  for (const Case& c : {Case{战斗结果::胜利, 3, 1, 5}, {战斗结果::失败, 1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "result " << static_cast<int>(c.result));
    Woods woods;
    StoryRig& game = woods.game;
    game.fix_battle(战斗_衡阳_费斌, c.result);
    woods.listen().run_for(the_piece_ms - 1000);
    EXPECT_FALSE(game.shows("v_dialogue")) << "the piece is still playing";
    game.run_for(1500);
    play_on(game);
    ASSERT_TRUE(asks_to_choose(game));
    play_on(game.pick(1));

    EXPECT_EQ(game.fought["战斗_衡阳_费斌"], 1);
    EXPECT_FALSE(game.shows("v_game_over"));
    EXPECT_EQ(flag_value(flag::衡山), c.衡山);
    EXPECT_EQ(主角().杀孽(), c.杀孽);
    EXPECT_EQ(Item(item::玉真散).数量(), c.玉真散);
    EXPECT_EQ(Item(item::笑傲江湖谱).数量(), 1);
    EXPECT_EQ(game.arrived_at(), "剧情_曲终人散");
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  }
}

TEST(Duet, WalkingAwayFromTheEnvoyChangesNothing) {
  Woods woods;
  woods.listen().run_for(the_piece_ms);
  play_on(woods.game);
  play_on(woods.game.pick(2)).run_for(100);
  EXPECT_EQ(woods.game.arrived_at(), "剧情_衡阳");
  EXPECT_EQ(woods.game.fought["战斗_衡阳_费斌"], 0);
  EXPECT_EQ(flag_value(flag::衡山), 1);
  EXPECT_EQ(Item(item::笑傲江湖谱).数量(), 0);
}

// The end falls due while she still reads the opening, when nothing waits to receive it.
TEST(Duet, LingeringOverTheOpeningBringsTheEndRightAfterIt) {
  Woods woods;
  woods.game.enter(剧情_曲终人散).run_for(the_piece_ms + 1000);
  play_on(woods.game);
  EXPECT_TRUE(asks_to_choose(woods.game));
}

// Left at once, the end arrives in the street of 衡阳, which has nothing under that id.
TEST(Duet, LeavingAtOnceLetsTheEndFallIntoTheStreet) {
  StoryRig game;
  通用_设置全局标记(Flag(flag::衡山), 1);
  game.enter(剧情_曲终人散).read_on().click("离开").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  game.run_for(the_piece_ms);
  EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
  EXPECT_FALSE(game.shows("v_dialogue"));
  EXPECT_TRUE(game.shows("小宝货郎"));
}

// A timer from a visit that she left early ends the piece of the next one; its own timer comes
// later and must not play the fight and its rewards again.
TEST(Duet, TheEndPlaysOnceInAVisitWhateverTimersArrive) {
  Woods woods;
  StoryRig& game = woods.game;
  // A street that she walks back into the woods from.
  GF::api().add("剧情_衡阳", [](Args) -> Value {
    while (场景系统_等待场景交互() != "回去") {
    }
    场景系统_切换剧本(Scenario(剧情_曲终人散));
    return {};
  });
  const auto raise = [&game](const char* id) {
    game.run([id] { 通用_延时触发事件(1, event::场景_场景交互, id, {}, {}); }).run_for(100);
  };
  game.fix_battle(战斗_衡阳_费斌, 战斗结果::胜利);
  woods.listen().click("离开").run_for(the_piece_ms / 2);
  raise("回去");
  game.read_on().run_for(the_piece_ms / 2);
  play_on(game);
  ASSERT_TRUE(asks_to_choose(game)) << "the earlier visit's timer ends this one's piece";
  play_on(game.pick(1));
  game.run_for(the_piece_ms / 2);
  raise("曲终");

  EXPECT_FALSE(game.shows("v_dialogue"));
  EXPECT_EQ(game.fought["战斗_衡阳_费斌"], 1);
  EXPECT_EQ(主角().杀孽(), 1);
  EXPECT_EQ(Item(item::玉真散).数量(), 5);
  EXPECT_EQ(game.arrived_at(), "剧情_曲终人散");
}

}  // namespace
}  // namespace lanchuan
