// The two charge gauges. Each fills once a turn, over a time that its side's speed picks; the
// heroine's reports its six segments as it goes.
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/attributes.hpp"

namespace lanchuan {
namespace {

struct Pace {
  std::int64_t from_speed;
  double fill_ms;
};

// The first row whose speed the side reaches. Below the last, the gauge never fills.
constexpr Pace opponent_paces[] = {{97, 1500.0 / 2}, {91, 2883.0 / 2}, {76, 4417.0 / 2},
                                   {66, 6250.0 / 2}, {31, 6667.0 / 2}, {0, 8333.0 / 2}};
constexpr Pace heroine_paces[] = {
    {96, 3833.0 / 2}, {81, 5083.0 / 2}, {61, 8000.0 / 2}, {46, 9250.0 / 2}, {0, 12417.0 / 2}};

template <std::size_t N>
std::optional<double> fill_time(const Pace (&paces)[N], std::int64_t speed) {
  for (const Pace& pace : paces) {
    if (speed >= pace.from_speed) return pace.fill_ms;
  }
  return std::nullopt;
}

void fill_opponent() {
  const auto time = fill_time(opponent_paces, 对手().身法());
  if (!time) return;
  战斗系统_对手集气ui(*time);
  GF::wait_time(*time);
  GF::trig_event(event::战斗_对手集气完成);
}

void fill_heroine() {
  const auto time = fill_time(heroine_paces, 主角().身法1());
  if (!time) return;
  战斗系统_我方集气ui(*time);
  for (std::int64_t segment = 1; segment <= 6; ++segment) {
    GF::wait_time(*time / 6);
    GF::trig_event(event::战斗_我方集气完成, segment);
  }
}

// A gauge that kept its timer would still wake and report, so the timer goes with it.
void stop_opponent() { GF::remove_program(战斗系统_对手集气, Timers::remove); }

void stop_heroine() {
  通用_变更人物属性(属性::集气, 方式::设为, 0);
  GF::remove_program(战斗系统_我方集气, Timers::remove);
}

}  // namespace

void load_gauges() {
  GF::define(战斗系统_对手集气, fill_opponent);
  GF::define(战斗系统_我方集气, fill_heroine);
  GF::define(战斗系统_停止对手集气, stop_opponent);
  GF::define(战斗系统_停止我方集气, stop_heroine);
}

}  // namespace lanchuan
