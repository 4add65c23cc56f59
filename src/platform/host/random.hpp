// A random generator whose four-part state can be read and restored. Its draws depend on the seed
// alone, never on the standard library in use.
#pragma once

#include <array>
#include <cstdint>

namespace lanchuan {

class RandomGenerator {
 public:
  using State = std::array<std::uint32_t, 4>;

  explicit RandomGenerator(std::uint64_t first_seed = 0) { seed(first_seed); }

  void seed(std::uint64_t seed);

  // Uniform from low to high, both included. An empty range is a ScriptError.
  std::int64_t between(std::int64_t low, std::int64_t high);
  // Uniform in [0, 1).
  double fraction();

  const State& state() const { return state_; }
  void set_state(const State& state);

 private:
  std::uint64_t next_bits();

  State state_{};
};

}  // namespace lanchuan
