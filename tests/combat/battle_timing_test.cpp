#include "combat/fight_rig.hpp"
#include "script/01_data/events.hpp"
#include "script/04_program/p_common/waiting.hpp"

namespace lanchuan {
namespace {

// Timers wake at the first frame past their time, and what they raise is heard a frame later.
constexpr double within_two_frames = 2 * GameDriver::frame_ms;

struct Timing : testing::Test {
  Timing() {
    game.run([] {
      战斗系统_初始化(battlefield::郊野, portrait::老虎, FightModel(model::老虎), false);
      战斗系统_显示();
    });
  }

  // The game time of each report of a gauge started now.
  std::vector<double> reports(std::string_view program, std::string_view event, int count) {
    std::vector<double> times;
    game.run([&] {
      const double start = 通用_获取游戏时间();
      GF::start_program(program);
      for (int report = 0; report < count; ++report) {
        GF::wait1(event);
        times.push_back(通用_获取游戏时间() - start);
      }
    });
    return times;
  }

  FightRig game;
};

TEST_F(Timing, TheOpponentsGaugeFillsInATimeThatItsSpeedPicks) {
  for (const auto& [speed, fill] :
       {std::pair{97, 750.0}, {96, 1441.5}, {76, 2208.5}, {31, 3333.5}, {0, 4166.5}}) {
    对手().set(对手属性::身法, speed);
    const auto times = reports(战斗系统_对手集气.name(), event::战斗_对手集气完成, 1);
    EXPECT_NEAR(times.at(0), fill + GameDriver::frame_ms, within_two_frames)
        << "at speed " << speed;
  }
}

TEST_F(Timing, HerGaugeReportsSixEqualSegments) {
  for (const auto& [speed, segment] : {std::pair{96, 319.42}, {81, 423.58}, {45, 1034.75}}) {
    主角().set(属性::身法1, speed);
    const auto times = reports(战斗系统_我方集气.name(), event::战斗_我方集气完成, 6);
    // Each segment is timed from the wake-up that ended the one before.
    for (int i = 1; i < 6; ++i) {
      EXPECT_GE(times[i] - times[i - 1], segment - 0.01) << speed;
      EXPECT_LE(times[i] - times[i - 1], segment + GameDriver::frame_ms) << speed;
    }
  }
}

TEST_F(Timing, AGaugeOfANegativeSpeedNeverFills) {
  对手().set(对手属性::身法, -1);
  game.run([] { GF::start_program(战斗系统_对手集气); });
  game.run_for(10'000);
  EXPECT_FALSE(GF::program_alive(战斗系统_对手集气.name()));
  EXPECT_EQ(game.node("v_combat/气槽")->width(), 0);
}

TEST_F(Timing, AStoppedGaugeHoldsItsBarAndReportsNoMore) {
  主角().set(属性::身法1, 96);
  game.run([] { GF::start_program(战斗系统_我方集气); });
  game.run_for(1000);
  game.run([] { 战斗系统_停止我方集气(); });
  const double held = game.node("操作面板/气槽")->width();
  game.run_for(2000);
  EXPECT_NEAR(held, 259 * 1000 / 1916.5, 10);
  EXPECT_EQ(game.node("操作面板/气槽")->width(), held);
  EXPECT_EQ(主角().集气(), 0);
  EXPECT_FALSE(GF::program_alive(战斗系统_我方集气.name()));
}

// The plain fist attack's blow comes 333 ms into its move, and row 2's ultimate 1417 ms into its.
TEST_F(Timing, ABlowLandsAtItsMovesDamagePoint) {
  for (const auto& [sequence, side, event, at] :
       {std::tuple{Style(style::拳掌攻击).动画(), true, event::战斗_我方伤害结算, 333.0},
        {FightModel(model::阿紫).sequence(战斗动作::绝招动作), false, event::战斗_对手伤害结算,
         1417.0}}) {
    double landed = 0;
    game.run([&] {
      const double start = 通用_获取游戏时间();
      战斗系统_播放动作序列(sequence, side);
      GF::wait1(event);
      landed = 通用_获取游戏时间() - start;
    });
    EXPECT_NEAR(landed, at + GameDriver::frame_ms, within_two_frames);
  }
}

}  // namespace
}  // namespace lanchuan
