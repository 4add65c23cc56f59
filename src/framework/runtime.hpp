// The one owner of a running game's state. The functions of namespace GF act on the current one.
//
// A module keeps what it needs in a struct of its own and reaches it with `GF::state<T>()`, so
// nothing outlives the game and a test can run as many games as it likes, one after another.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan {

// A function of the per-frame list: it gets the game time and its position in the list, counted
// from 1, and answers true to end the frame there.
using FrameFunction = std::function<bool(std::optional<double> time, int position)>;

class Runtime {
 public:
  // Becomes the current runtime. There is at most one at a time.
  explicit Runtime(Host& host);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& current();
  // Unique among the runtimes of the process, so that one that has ended is never mistaken for a
  // later one at the same address.
  std::uint64_t serial() const { return serial_; }
  // Whether the runtime of that serial is the current one; false once it has ended.
  static bool is_current(std::uint64_t serial);

  // This runtime's T, made at its first use.
  template <class T>
  T& state() {
    static const std::size_t slot = next_slot();
    if (slot >= slots_.size() || !slots_[slot]) adopt(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

  // Runs a module's load function, unless one of that name has run.
  void require(std::string_view module, const std::function<void()>& load);
  bool is_loaded(std::string_view module) const { return loaded_.contains(module); }

  // Runs when the game ends, latest first, while all of its state still stands.
  void at_shutdown(std::function<void()> step) { shutdown_.push_back(std::move(step)); }

  // Runs the per-frame list once.
  void run_frame(std::optional<double> time);
  // How many frames have begun.
  std::uint64_t frame_number() const { return frame_number_; }

  Host& host;
  std::vector<FrameFunction> update;
  // True while the modules load and during the program tick.
  bool isP = true;
  // Project data that the framework's own save carries.
  TableRef projdata = Table::make();

 private:
  static std::size_t next_slot();
  void adopt(std::size_t slot, std::shared_ptr<void> state);

  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> states_;
  std::vector<std::function<void()>> shutdown_;
  std::set<std::string, std::less<>> loaded_;
  std::uint64_t frame_number_ = 0;
  std::uint64_t serial_;
};

namespace GF {

inline Host& host() { return Runtime::current().host; }

template <class T>
T& state() {
  return Runtime::current().state<T>();
}

inline void require(std::string_view module, const std::function<void()>& load) {
  Runtime::current().require(module, load);
}

inline std::vector<FrameFunction>& update() { return Runtime::current().update; }
inline bool isP() { return Runtime::current().isP; }

// The per-frame entry; `time` is the game time in milliseconds.
inline void main(std::optional<double> time) { Runtime::current().run_frame(time); }

}  // namespace GF
}  // namespace lanchuan
