// The game's tables and common programs without its screens, and a note of what they would show.
#pragma once

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "support/test_host.hpp"

namespace lanchuan {

class RulesRig {
 public:
  RulesRig();

  // What was shown since the last call.
  std::vector<std::string> take_shown() { return std::exchange(shown_, {}); }

 private:
  TestHost host_;
  Runtime runtime_{host_};
  std::vector<std::string> shown_;
};

// Writes the heroine's attributes past every limit.
void give_her(std::initializer_list<std::pair<属性, int>> attributes);

}  // namespace lanchuan
