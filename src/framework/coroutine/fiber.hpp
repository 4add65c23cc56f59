// A native stack with a guard page, and the switch into and out of it.
#pragma once

#include <functional>

#include <boost/context/fiber.hpp>

namespace lanchuan {

class Fiber {
 public:
  // `entry` runs at the first `enter`. It must have returned before the fiber is destroyed.
  explicit Fiber(std::function<void()> entry);

  // From outside: runs the fiber until it leaves or its entry returns.
  void enter();
  // From inside: back to whoever entered.
  void leave();

 private:
  struct Bounds {
    const void* bottom = nullptr;
    std::size_t size = 0;
  };
  class Allocator;

  Bounds own_stack_;
  Bounds outer_stack_;
  boost::context::fiber outside_;
  boost::context::fiber inside_;
};

}  // namespace lanchuan
