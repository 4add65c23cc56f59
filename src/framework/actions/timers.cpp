#include "framework/actions/timers.hpp"

#include <algorithm>
#include <cmath>

#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

struct TimerEntry {
  double time;
  // The clock stands still within a frame, so this is what keeps a wait of 0 ms out of its own.
  std::uint64_t frame;
  Coroutine::Hold sleeper;
};

struct TimerList {
  // From the latest to the earliest. An entry stays here until the moment it is resumed, so that
  // whoever is woken before it in the same tick can still remove it.
  std::vector<TimerEntry> entries;
};

std::vector<TimerEntry>& entries() { return GF::state<TimerList>().entries; }

// The clock's sum is exact to its last bit, but the wake-up time was rounded once more when the
// wait was added to the time it began at; a few units in the last place cover both.
bool due(double wake, double now) {
  return wake <= now + 4 * (std::nextafter(wake, INFINITY) - wake);
}

}  // namespace

void GF::wait_time(double milliseconds, CallSite from) {
  const Value argument = milliseconds;
  const FrameScope frame("wait_time", std::span(&argument, 1), from);
  const CoroutineRef co = co::must_be_running("wait_time", from);
  if (std::isnan(milliseconds)) throw ScriptError("the time to wait is not a number", from);

  const double time = host().clock.game_time() + milliseconds;
  const auto earlier = std::ranges::upper_bound(entries(), time, std::greater(), &TimerEntry::time);
  entries().insert(earlier, {time, Runtime::current().frame_number(), Coroutine::Hold(co)});
  // A case registered beforehand may end the wait early; its timer must not end the next one.
  if (!co::yield(from).empty()) remove_timers(co);
}

void tick_timers(double time) {
  const std::uint64_t frame = Runtime::current().frame_number();
  for (;;) {
    auto& list = entries();
    const auto next = std::find_if(list.rbegin(), list.rend(), [&](const TimerEntry& entry) {
      return !due(entry.time, time) || entry.frame < frame;
    });
    if (next == list.rend() || !due(next->time, time)) return;
    const CoroutineRef co = next->sleeper.co();
    list.erase(std::next(next).base());
    co->resume();
  }
}

std::vector<CoroutineRef> sleeping_coroutines() {
  std::vector<CoroutineRef> sleepers;
  for (const TimerEntry& entry : entries()) sleepers.push_back(entry.sleeper.co());
  std::ranges::reverse(sleepers);
  return sleepers;
}

bool remove_timers(const CoroutineRef& co) {
  return std::erase_if(entries(), [&](const TimerEntry& one) { return one.sleeper.co() == co; });
}

}  // namespace lanchuan
