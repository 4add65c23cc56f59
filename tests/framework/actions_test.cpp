/*
 * Drives timed programs and actions frame by frame on a simulated clock and checks when they wake,
 * how they end and what removal leaves running. Bodies and callbacks append words to one shared
 * list, so the expectations check order as well as presence. A started program begins in the next
 * frame, so a frame must pass before its wait counts, while an action runs at once up to its first
 * wait.
 */
#include <gmock/gmock.h>

#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DECLARE_ACTION(睡, int(double, Value), "ms", "done");

struct Actions : testing::Test, FrameworkRig {
  Actions() {
    // The body ignores its second argument: the callback passed there is run by the framework when
    // the action ends.
    GF::define(睡, [this](double ms, const Value&) {
      // Registered before the wait, so that an action removed while it waits already has its
      // tidying in place.
      GF::at_action_end([this] { seen.push_back("tidied"); });
      ms < 0 ? GF::action_wait1("醒") : GF::wait_time(ms);
      seen.push_back("woke");
      return 7;
    });
  }

  void sleeper(const std::string& name, double ms) {
    start(name, [this, name, ms] {
      GF::wait_time(ms);
      seen.push_back(name);
    });
  }

  std::vector<std::string> seen;
  Value done = make_function([this](Args) { return seen.push_back("done"), Value(); });
};

TEST_F(Actions, TimersWakeTheEarliestFirstAndAmongEqualsTheLatestRegistered) {
  sleeper("600 first", 600);
  sleeper("600 second", 600);
  sleeper("599", 599);
  sleeper("0", 0);
  // The 1000 ms of the frame in which the waits begin do not count towards them. After it, 598 ms
  // reach only the 0 timer, and 2 more reach 599 and 600 in one frame.
  frame(1000);
  EXPECT_THAT(seen, IsEmpty());
  frame(598);
  EXPECT_THAT(seen, ElementsAre("0"));
  frame(2);
  EXPECT_THAT(seen, ElementsAre("0", "599", "600 second", "600 first"));
  EXPECT_THAT(GF::get_all_programinfo(), IsEmpty());
}

// Summed frame by frame, steps of 1000/60 ms drift from the exact sum; a wait must still end in the
// first frame whose time reaches it, whenever it began, and not one frame before.
TEST_F(Actions, AWaitOnTheSteppedClockEndsInTheFrameThatReachesIt) {
  constexpr double step = 1000.0 / 60;
  const struct {
    double ms;
    int frames;
  } waits[] = {{600, 36}, {1550, 93}, {step, 1}, {1000, 60}, {50, 3}};
  for (const int started_after : {0, 2, 7, 63, 1000, 100'000}) {
    // The clock is not reset between rounds, so these frames come on top of those already run.
    for (int n = 0; n < started_after; ++n) frame(step);
    for (const auto& [ms, frames] : waits) {
      seen.clear();
      sleeper("sleeper", ms);
      frame(step);  // the frame in which it begins to wait
      // The loop gives up five frames late, so a wait that never ends fails the test instead of
      // hanging it.
      int woke_after = 0;
      while (seen.empty() && woke_after < frames + 5) frame(step), ++woke_after;
      EXPECT_EQ(woke_after, frames) << ms << " ms from frame " << started_after;
    }
  }
}

TEST_F(Actions, RemovalTakesEveryTimerOfTheNameOnlyWithTheFlagEvenOneAlreadyDue) {
  sleeper("twin", 20);
  sleeper("twin", 20);
  sleeper("spared", 20);
  // All the timers are due in the 100 ms frame, but this one, at 10 ms, goes first and removes the
  // twins before their turn.
  start("remover", [] {
    GF::wait_time(10);
    GF::remove_program("twin", Timers::remove);
    GF::remove_program("spared");
  });
  frame();
  frame(100);
  EXPECT_THAT(seen, ElementsAre("spared"));
}

TEST_F(Actions, RunAtOnceBesideTheCallerOrInlineInIt) {
  const ActionRef handle = 睡.run(50, done);
  EXPECT_EQ(GF::action_status(*handle), Coroutine::Status::suspended);
  // Called inline, the action returns 7 to its caller and runs neither the callback nor the
  // tidying.
  start("caller", [&] { seen.push_back(std::to_string(睡.call(100, done))); });
  frame(50);
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre("woke", "done", "tidied"));
  EXPECT_EQ(handle->co, nullptr);
  frame(100);
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre("woke", "7"));

  GF::RunAction(睡.spec(-1, {}), {done});
  GF::action_trigevent("醒");
  frame();
  EXPECT_THAT(seen, ElementsAre("woke", "tidied"));
  EXPECT_EQ(GF::RunAction("无此动作")->co, nullptr);
}

TEST_F(Actions, RemovalRunsTheCallbackUnlessByHandleFromATimer) {
  // A negative time waits for the event instead of a timer. Only removal by name during that wait
  // still lets the body reach its last word.
  const struct {
    double ms;
    bool by_name;
    std::vector<std::string> expected;
  } cases[] = {{50, false, {"tidied"}},
               {50, true, {"done", "tidied"}},
               {-1, false, {"done", "tidied"}},
               {-1, true, {"woke", "done", "tidied"}}};
  for (const auto& [ms, by_name, expected] : cases) {
    seen.clear();
    const ActionRef handle = 睡.run(ms, done);
    by_name ? GF::RemoveAction("睡") : GF::RemoveAction(handle);
    GF::action_trigevent("醒");
    frame(100);
    EXPECT_EQ(seen, expected) << ms << (by_name ? " by name" : " by handle");
    EXPECT_FALSE(GF::FindAction("睡"));
  }
}

TEST_F(Actions, OneThatRemovesItselfOrFailsStillEndsTidily) {
  GF::act().add("自尽", [&](Args) {
    GF::RemoveAction(GF::running_co_is_action());
    return 睡.call(5, {});
  });
  GF::RunAction("自尽", {done});
  frame();
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre("done"));
  EXPECT_THAT(host.boxes, IsEmpty());

  // The text cannot become a number, so the body never starts, yet the callback runs and one error
  // box is shown.
  GF::RunAction("睡", {"not a number", done});
  EXPECT_THAT(seen, ElementsAre("done"));
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(co::count(), 1u);
}

}  // namespace
}  // namespace lanchuan
