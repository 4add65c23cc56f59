// Sixty frames a second by the wall clock, whether or not drawing waits for the display.
#pragma once

#include <chrono>

namespace lanchuan {

class FramePacer {
 public:
  // Sleeps until the next frame is due, and answers the milliseconds of game time that it gets.
  // A stall, such as an open message box or a suspended machine, counts as one slow frame. The
  // first frame is due at once: a launch has waited long enough.
  double wait();

 private:
  static constexpr std::chrono::nanoseconds period{1'000'000'000 / 60};

  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now(),
                                        due_ = last_ - period;
};

}  // namespace lanchuan
