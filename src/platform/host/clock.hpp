// The game's time. It stands still within a frame; whoever drives the frames advances it.
#pragma once

#include <cstdint>
#include <optional>

namespace lanchuan {

class Clock {
 public:
  // A clock whose calendar is the machine's.
  Clock() = default;
  // A clock whose calendar starts at the given second and follows game time, for repeatable runs.
  explicit Clock(std::int64_t calendar_start) : calendar_start_(calendar_start) {}

  // Milliseconds since the game started.
  double game_time() const { return game_time_ + lost_; }
  // Summed plainly, steps such as 1000/60 ms drift from their exact sum by a rounding error a
  // frame, and over an hour by more than the rest of a wait; the sum is therefore compensated.
  void advance(double milliseconds);

  // Whole seconds since the epoch.
  std::int64_t calendar_time() const;

  // Seconds of processor time that the process has used.
  double processor_time() const;

 private:
  double game_time_ = 0;
  // What the additions to game_time_ have rounded away.
  double lost_ = 0;
  std::optional<std::int64_t> calendar_start_;
};

}  // namespace lanchuan
