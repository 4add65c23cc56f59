#include "platform/host/clock.hpp"

#include <ctime>

namespace lanchuan {

std::int64_t Clock::calendar_time() const {
  if (!calendar_start_) return std::time(nullptr);
  return *calendar_start_ + static_cast<std::int64_t>(game_time_ / 1000);
}

double Clock::processor_time() const { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace lanchuan
