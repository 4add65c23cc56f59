// Events between the debugger's parts go to a single listener for each event name: `on` sets it,
// replacing the one before, and `emit` calls it, or nobody when none is set.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan::vesper {

class Emitter {
 public:
  using Listener = std::function<void(Args values)>;

  void on(std::string event, Listener listener) {
    listeners_[std::move(event)] = std::move(listener);
  }

  void emit(std::string_view event, Args values = {}) const {
    const auto found = listeners_.find(event);
    if (found == listeners_.end() || !found->second) return;
    // A copy, so that a listener that sets another in its place finishes its own call.
    const Listener listener = found->second;
    listener(values);
  }

 private:
  std::map<std::string, Listener, std::less<>> listeners_;
};

}  // namespace lanchuan::vesper
