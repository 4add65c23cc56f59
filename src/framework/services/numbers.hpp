// Limiting a number to a range, and ridding one of rounding noise before it is shown.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// Unlike std::clamp it takes a low above the high, and then answers the low.
template <class V, class L, class H, class Number = std::common_type_t<V, L, H>>
constexpr Number clamp(V value, L low, H high) {
  return std::max<Number>(low, std::min<Number>(value, high));
}

// A number within 1e-8 of a whole one becomes that integer, and so prints without a fraction. Any
// other is first rounded to `places` decimals, if that is 1, 2 or 3.
Value clean_num(std::optional<double> number, std::optional<int> places = {});

}  // namespace lanchuan::GF
