#include "framework/coroutine/fiber.hpp"

#include <boost/context/protected_fixedsize_stack.hpp>
#include <sanitizer/asan_interface.h>

namespace lanchuan {
namespace context = boost::context;
namespace {

// Only the pages that are touched take memory, so there is room to spare for loading a picture or
// a font from the depth of a scenario.
constexpr std::size_t stack_size = 1024 * 1024;

// AddressSanitizer must know which stack it is on, or the first exception derails it.
#ifdef __SANITIZE_ADDRESS__
constexpr auto announce_switch = __sanitizer_start_switch_fiber;
constexpr auto confirm_switch = __sanitizer_finish_switch_fiber;
#else
void announce_switch(void**, const void*, std::size_t) {}
void confirm_switch(void*, const void**, std::size_t*) {}
#endif

}  // namespace

class Fiber::Allocator {
 public:
  explicit Allocator(Bounds& bounds) : bounds_(&bounds) {}

  context::stack_context allocate() {
    const context::stack_context stack = guarded_.allocate();
    *bounds_ = {static_cast<char*>(stack.sp) - stack.size, stack.size};
    return stack;
  }

  void deallocate(context::stack_context& stack) {
    // The outermost frames never return, and their red zones would outlive the mapping.
    ASAN_UNPOISON_MEMORY_REGION(bounds_->bottom, bounds_->size);
    guarded_.deallocate(stack);
  }

 private:
  Bounds* bounds_;
  context::protected_fixedsize_stack guarded_{stack_size};
};

Fiber::Fiber(std::function<void()> entry)
    : inside_(std::allocator_arg, Allocator(own_stack_),
              [this, entry = std::move(entry)](context::fiber&& outside) {
                confirm_switch(nullptr, &outer_stack_.bottom, &outer_stack_.size);
                outside_ = std::move(outside);
                entry();
                announce_switch(nullptr, outer_stack_.bottom, outer_stack_.size);
                return std::move(outside_);
              }) {}

void Fiber::enter() {
  void* fake_stack = nullptr;
  announce_switch(&fake_stack, own_stack_.bottom, own_stack_.size);
  inside_ = std::move(inside_).resume();
  confirm_switch(fake_stack, nullptr, nullptr);
}

void Fiber::leave() {
  void* fake_stack = nullptr;
  announce_switch(&fake_stack, outer_stack_.bottom, outer_stack_.size);
  outside_ = std::move(outside_).resume();
  confirm_switch(fake_stack, &outer_stack_.bottom, &outer_stack_.size);
}

}  // namespace lanchuan
