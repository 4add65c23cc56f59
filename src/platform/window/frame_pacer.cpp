/*
 * Keeps a due time that moves on by one period a frame, sleeps until then, and reports the time
 * since the last waking, up to a limit.
 */
#include "platform/window/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace lanchuan {
namespace {

constexpr double slowest_frame_ms = 100;

}  // namespace

double FramePacer::wait() {
  // Late frames are not made up for.
  due_ = std::max(due_ + period, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(due_);
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double, std::milli> elapsed = now - std::exchange(last_, now);
  return std::min(elapsed.count(), slowest_frame_ms);
}

}  // namespace lanchuan
