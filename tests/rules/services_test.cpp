/*
 * Checks the small services that the scripts share: random draws, limits, waiting, flags, names in
 * texts and sound. Each test has a game of its own. Scripts that wait or quit are handed to the
 * driver, while the others are called directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

struct Services : testing::Test {
  GameDriver game;

  // Empties the record as it reads it, so each call tells only of what was played since the last.
  std::vector<int> channels_played() {
    std::vector<int> channels;
    for (const auto& played : std::exchange(game.audio().played, {}))
      channels.push_back(played.channel);
    return channels;
  }
};

TEST_F(Services, ADrawCoversExactlyItsRange) {
  // A lone first number is the upper end of a range from 0, and a lone second one that of a range
  // from 1. Both ends can be drawn.
  const struct {
    std::optional<std::int64_t> low, high;
    std::set<std::int64_t> expected;
  } cases[] = {{2, {}, {0, 1, 2}}, {{}, 2, {1, 2}}, {3, 3, {3}}, {-1, 1, {-1, 0, 1}}};
  for (const auto& [low, high, expected] : cases) {
    std::set<std::int64_t> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(运算_随机数(low, high).as_integer());
    EXPECT_EQ(drawn, expected);
  }
  EXPECT_TRUE(运算_随机数().is_real());
  EXPECT_THROW(random_between(1, 0), ScriptError);
}

TEST_F(Services, ALimitTestsItsLowerBoundFirst) {
  EXPECT_EQ(运算_限制范围(15, 10, 99), 15);
  // 24000 is also above the upper bound, but the lower one is tested first and decides.
  EXPECT_EQ(运算_限制范围(24000, 25000, 20000), 25000);
  EXPECT_EQ(运算_限制范围(26000, 25000, 20000), 20000);
}

TEST_F(Services, ADelayedEventComesOnGameTimeAndLeavesItsDetails) {
  game.run([] {
    const double start = 通用_获取游戏时间();
    // A negative delay lets no time pass.
    通用_延时(-5);
    EXPECT_EQ(通用_获取游戏时间(), start);
    通用_延时触发事件(1000, "钟", "一", {}, 3);
    EXPECT_EQ(通用_等待事件("钟"), "一");
    // This allows 1000 to 1050 milliseconds: the event may come a little late but not early.
    EXPECT_NEAR(通用_获取游戏时间() - start, 1025, 25);
    EXPECT_EQ(通用_获取事件详细信息().as_table()->fields(),
              make_list({"钟", "一", {}, 3})->fields());
  });
}

TEST_F(Services, NothingRunsOnAfterQuitting) {
  game.start([] {
    通用_退出游戏();
    // Reached only if quitting returned to the script.
    ADD_FAILURE();
  });
  EXPECT_TRUE(game.run_for(100).has_quit());
}

TEST_F(Services, FlagsBelongToOneGame) {
  通用_设置全局标记(flag::华山派, 2);
  EXPECT_EQ(通用_获取全局标记(flag::华山派), 2);
  EXPECT_EQ(通用_获取全局标记(flag::华山弃徒), 0);
  EXPECT_EQ(通用_获取全局标记(), 0);
  GF::clearDynamic();
  EXPECT_EQ(通用_获取全局标记(flag::华山派), 0);
}

TEST_F(Services, HerNamesGoInAsPlainText) {
  const Value heroine = 主角();
  // Her names look like placeholders themselves. They must come out as they are, neither replaced
  // again nor read as a format, and [03] stays because it names no field.
  heroine.set("姓", "%1[姓]");
  heroine.set("名", "{}");
  heroine.set("姓名", "江澜");
  EXPECT_EQ(通用_处理转意字符("[姓]母唤[名]：[03][姓名]！"), "%1[姓]母唤{}：[03]江澜！");
  EXPECT_EQ(通用_处理转意字符(), std::nullopt);
}

TEST_F(Services, EffectsTakeTheTenChannelsInTurnAndMusicIsNotRestarted) {
  // The title has started its music.
  通用_播放音乐();
  game.audio() = {};

  通用_播放音效(sound::休息);
  通用_播放音效();
  通用_播放音效.notify(sound::休息);
  // With 9 as the current channel the next is 10, and after it the count goes back to 1.
  misc().set_当前音效通道(9);
  通用_播放音效(sound::休息);
  EXPECT_THAT(channels_played(), ElementsAre(1, 2, 4, 10, 1));

  // The two requests for the same music start it once, even with all sounds stopped in between.
  通用_播放音乐(music::开始菜单);
  通用_停止所有声音();
  通用_播放音乐(music::开始菜单);
  EXPECT_THAT(channels_played(), ElementsAre(0));
  EXPECT_EQ(game.audio().stopped.size(), 22u);
  // Asking for no music makes the game forget the current one, so the same piece starts again.
  通用_播放音乐();
  通用_播放音乐(music::开始菜单);
  EXPECT_THAT(channels_played(), ElementsAre(0));
}

}  // namespace
}  // namespace lanchuan
