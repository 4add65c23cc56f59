// The framework without the game, for tests that bring programs of their own.
#pragma once

#include "framework/gf.hpp"
#include "support/test_host.hpp"

namespace lanchuan {

class FrameworkRig {
 public:
  FrameworkRig();

  // Registers a program under the name and queues its start.
  StartRef start(std::string_view name, std::function<void()> body,
                 CallSite at = std::source_location::current());

  // Lets that much game time pass and runs one frame.
  void frame(double milliseconds = 10);

  TestHost host;
  Runtime runtime{host};
};

}  // namespace lanchuan
