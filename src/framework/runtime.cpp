/*
 * Holds the pointer to the one live runtime, and makes, runs and tears down what belongs to it. A
 * state type's slot number holds for the whole process, while the object in that slot belongs to
 * one runtime. Teardown runs the shutdown steps, then drops the states newest first, and only then
 * clears the pointer, so that their destructors can still reach the runtime.
 */
#include "framework/runtime.hpp"

#include <stdexcept>

namespace lanchuan {
namespace {

Runtime* current_runtime = nullptr;
std::uint64_t runtimes_made = 0;

}  // namespace

Runtime::Runtime(Host& outside) : host(outside), serial_(++runtimes_made) {
  if (current_runtime) throw std::logic_error("another game is still running");
  current_runtime = this;
}

Runtime::~Runtime() {
  for (auto step = shutdown_.rbegin(); step != shutdown_.rend(); ++step) (*step)();
  update.clear();
  projdata.reset();
  while (!states_.empty()) states_.pop_back();
  current_runtime = nullptr;
  Table::collect_cycles();
}

Runtime& Runtime::current() {
  if (!current_runtime) throw std::logic_error("no game is running");
  return *current_runtime;
}

bool Runtime::is_current(std::uint64_t serial) {
  return current_runtime && current_runtime->serial_ == serial;
}

std::size_t Runtime::next_slot() {
  static std::size_t issued = 0;
  return issued++;
}

void Runtime::adopt(std::size_t slot, std::shared_ptr<void> state) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  states_.push_back(std::move(state));
}

void Runtime::require(std::string_view module, const std::function<void()>& load) {
  // The name is entered before the load runs, so modules that require each other do not load
  // twice.
  if (loaded_.emplace(module).second) load();
}

void Runtime::run_frame(std::optional<double> time) {
  ++frame_number_;
  for (std::size_t i = 0; i < update.size(); ++i) {
    // A copy, since a frame function may load a module that lengthens the list.
    if (FrameFunction(update[i])(time, static_cast<int>(i) + 1)) return;
  }
}

}  // namespace lanchuan
