// What a wait costs, beside the bare stack switch that it stands on.

#include <benchmark/benchmark.h>
#include <boost/context/fiber.hpp>

#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

void bare_switch_there_and_back(benchmark::State& state) {
  using boost::context::fiber;
  fiber other([](fiber&& caller) -> fiber {
    for (;;) caller = std::move(caller).resume();
  });
  for (auto _ : state) other = std::move(other).resume();
}
BENCHMARK(bare_switch_there_and_back);

// The argument is the number of programs that wait for other events meanwhile.
void wait_raise_resume(benchmark::State& state) {
  FrameworkRig rig;
  for (int i = 0; i < state.range(); ++i) {
    rig.start("旁人", [i] { GF::wait1("别的事件" + std::to_string(i)); });
  }
  rig.start("等待者", [&state] {
    for (auto _ : state) {
      GF::trig_event("场景_场景交互", "船家");
      GF::wait1("场景_场景交互");
    }
  });
  rig.frame();
}
BENCHMARK(wait_raise_resume)->Arg(0)->Arg(1000);

void idle_frame(benchmark::State& state) {
  FrameworkRig rig;
  for (auto _ : state) rig.frame();
}
BENCHMARK(idle_frame);

DECLARE_PROGRAM(相加, int(int, int), "a", "b");

void typed_call(benchmark::State& state) {
  FrameworkRig rig;
  GF::define(相加, [](int a, int b) { return a + b; });
  for (auto _ : state) benchmark::DoNotOptimize(相加(1, 2));
}
BENCHMARK(typed_call);

}  // namespace
}  // namespace lanchuan
