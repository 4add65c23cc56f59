/*
 * Turns nearly whole numbers into integers and rounds the others by way of their decimal text.
 */
#include "framework/services/numbers.hpp"

#include <cmath>

#include <fmt/core.h>

namespace lanchuan::GF {

Value clean_num(std::optional<double> number, std::optional<int> places) {
  if (!number) return {};
  if (!std::isfinite(*number)) return *number;

  const double nearest = std::round(*number);
  if (std::abs(*number - nearest) < 1e-8) {
    const auto whole = Value(nearest).exact_integer();
    return whole ? Value(*whole) : Value(nearest);
  }
  if (!places || *places < 1 || *places > 3) return *number;
  // The second call passes no places, so it goes no deeper: 2.9996 to 3 places becomes "3.000",
  // then 3.
  return clean_num(parse_number(fmt::format("{:.{}f}", *number, *places)).as_number());
}

}  // namespace lanchuan::GF
