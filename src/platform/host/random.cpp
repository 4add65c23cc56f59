/*
 * Draws numbers from four 32-bit words of state. Both kinds of draw go through `next_bits`, which
 * moves the state on, so the same state and calls repeat the same results.
 */
#include "platform/host/random.hpp"

#include <bit>

#include <fmt/core.h>

#include "platform/value/script_error.hpp"

namespace lanchuan {

// SplitMix64 spreads the seed, so that neighbouring seeds give unrelated sequences.
void RandomGenerator::seed(std::uint64_t seed) {
  for (std::uint32_t& part : state_) {
    std::uint64_t mixed = seed += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    part = static_cast<std::uint32_t>(mixed >> 32);
  }
}

void RandomGenerator::set_state(const State& state) {
  state_ = state;
  // Four zeros would yield zeros for ever.
  if (state_ == State{}) seed(0);
}

// Two steps of xoshiro128**.
std::uint64_t RandomGenerator::next_bits() {
  std::uint64_t bits = 0;
  for (int half = 0; half < 2; ++half) {
    auto& [a, b, c, d] = state_;
    // The output is taken before the state changes; the first step's ends up in the upper half.
    bits = bits << 32 | std::rotl(b * 5, 7) * 9;
    const std::uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
  }
  return bits;
}

std::int64_t RandomGenerator::between(std::int64_t low, std::int64_t high) {
  if (low > high) throw ScriptError(fmt::format("the random range {} to {} is empty", low, high));
  // Unsigned, since the span of the full signed range would overflow.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // The smallest run of ones that covers the span: 1 to 6 has span 5 and mask 7, and offsets 6 and
  // 7 are drawn again, which keeps the rest equally likely. The `| 1` avoids a shift by 64 when
  // the span is 0.
  const std::uint64_t mask = ~std::uint64_t{0} >> std::countl_zero(span | 1);
  std::uint64_t offset = next_bits() & mask;
  while (offset > span) offset = next_bits() & mask;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

double RandomGenerator::fraction() { return static_cast<double>(next_bits() >> 11) * 0x1p-53; }

}  // namespace lanchuan
