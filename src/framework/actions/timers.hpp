// Waiting for game time, for programs and actions alike.
#pragma once

#include <optional>
#include <vector>

#include "framework/coroutine/coroutine.hpp"

namespace lanchuan {
namespace GF {

// Suspends the running program or action for that many milliseconds: until the first later frame
// whose time has reached the wake-up time.
void wait_time(double milliseconds = 0, CallSite from = std::source_location::current());

}  // namespace GF

// Resumes the coroutines whose time has come: the earliest first, and at equal times the one that
// began to wait later.
void tick_timers(double time);

// The coroutines that wait for time, the next to wake first.
std::vector<CoroutineRef> sleeping_coroutines();
// True if the coroutine had a timer.
bool remove_timers(const CoroutineRef& co);

}  // namespace lanchuan
