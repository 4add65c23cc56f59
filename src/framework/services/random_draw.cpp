/*
 * Draws whole numbers from the host's one generator. In the program tick, Random swaps the stored
 * state in before the draw and stores the new state after it.
 */
#include "framework/services/random_draw.hpp"

#include <algorithm>
#include <cmath>

#include "framework/runtime.hpp"
#include "framework/store/transient_store.hpp"

namespace lanchuan::GF {
namespace {

struct InitialSeed {
  std::optional<std::int64_t> value;
};

std::optional<std::int64_t> rounded_down(double bound) {
  return Value(std::floor(bound)).exact_integer();
}

}  // namespace

std::int64_t Random(std::optional<double> low, std::optional<double> high) {
  if (!low) return -1;
  // A single bound becomes the upper one: 6 draws from 1 to 6, and 0 draws from 0 to 1.
  const auto from = rounded_down(high ? *low : 1);
  const auto to = rounded_down(high.value_or(*low));
  if (!from || !to) return -1;

  // While nothing is stored yet, this sets nothing, and the sequence starts from the generator's
  // present state.
  if (isP()) set_sys_random_state(get_misc_random_state());
  const std::int64_t drawn = host().random.between(std::min(*from, *to), std::max(*from, *to));
  if (isP()) set_misc_random_state(get_sys_random_state());
  return drawn;
}

TableRef get_sys_random_state() {
  const auto [a, b, c, d] = host().random.state();
  return make_list({a, b, c, d});
}

void set_sys_random_state(const Value& list) {
  // Filled completely before the generator is touched, so a bad element halfway leaves its state
  // unchanged.
  RandomGenerator::State parts;
  if (!list.is_table() || list.as_table()->length() != std::ssize(parts)) return;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto part = list[i + 1].exact_integer();
    if (!part) return;
    parts[i] = static_cast<std::uint32_t>(*part);
  }
  host().random.set_state(parts);
}

Value get_misc_random_state() { return misc()["随机状态"]; }

void set_misc_random_state(const Value& list) { misc().set("随机状态", list); }

void set_random_seed(std::optional<std::int64_t> seed) {
  std::optional<std::int64_t>& initial = init_random_seed();
  // A seed passed in is not remembered, so a later call without one still uses the initial seed.
  if (!seed && !initial) initial = get_new_random_seed();
  host().random.seed(static_cast<std::uint64_t>(seed ? *seed : *initial));
}

std::optional<std::int64_t>& init_random_seed() { return state<InitialSeed>().value; }

// Reversed, so that the digits which change fastest weigh most.
std::int64_t get_new_random_seed() {
  std::string digits = std::to_string(host().clock.calendar_time());
  std::ranges::reverse(digits);
  // A clock of 1234567890 reverses to 0987654321, whose first six digits give 98765.
  return std::stoll(digits.substr(0, 6));
}

}  // namespace lanchuan::GF
