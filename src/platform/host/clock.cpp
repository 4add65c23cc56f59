#include "platform/host/clock.hpp"

#include <cmath>
#include <ctime>

namespace lanchuan {

void Clock::advance(double milliseconds) {
  // Neumaier's summation: whichever of the two addends is the smaller lost its low bits.
  const double sum = game_time_ + milliseconds;
  lost_ += std::abs(game_time_) >= std::abs(milliseconds) ? (game_time_ - sum) + milliseconds
                                                          : (milliseconds - sum) + game_time_;
  game_time_ = sum;
}

std::int64_t Clock::calendar_time() const {
  if (!calendar_start_) return std::time(nullptr);
  return *calendar_start_ + static_cast<std::int64_t>(game_time() / 1000);
}

double Clock::processor_time() const { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace lanchuan
