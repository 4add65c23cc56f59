// The framework's random draw. Draws made in the program tick follow one sequence, whose state is
// kept in the transient store and so saved with the game; draws outside it do not disturb that.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// A whole number between the bounds, which are rounded down and may come in either order. A single
// bound draws from 1 to it. Answers -1 without a first bound, or for one that no integer can hold.
std::int64_t Random(std::optional<double> low = {}, std::optional<double> high = {});

// The generator's state as a list of four numbers. Setting it to anything else is ignored.
TableRef get_sys_random_state();
void set_sys_random_state(const Value& list);

// The state kept in the transient store.
Value get_misc_random_state();
void set_misc_random_state(const Value& list);

// Without a seed it uses `init_random_seed`, which it makes up the first time.
void set_random_seed(std::optional<std::int64_t> seed = {});
std::optional<std::int64_t>& init_random_seed();
std::int64_t get_new_random_seed();

}  // namespace lanchuan::GF
