// A small host game for the framework's slot saves: its records are the sample tables, and the
// items outlive a playthrough. It keeps what the framework hands it.
#pragma once

#include <string>
#include <vector>

#include "platform/value/value.hpp"

namespace lanchuan {

struct SlotHost {
  // Hands the framework the host game's part, then starts a new game of the script in the slot.
  // Lives as long as the framework uses it.
  void install(std::int64_t script, std::int64_t slot);

  // What `gameMode` answers: 1 to 4 once a playthrough has ended.
  Value game_mode;
  // Every generation written, as the framework handed it on.
  std::vector<std::string> uploads;
  // The playthrough version of every restore.
  ValueList upgrades;
};

}  // namespace lanchuan
