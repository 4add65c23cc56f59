// The game's random numbers, which are not saved with a game, and a little arithmetic.
#pragma once

#include <limits>

#include "framework/calls/program.hpp"

namespace lanchuan {

DECLARE_PROGRAM(运算_初始化随机数, void());

// A whole number between the bounds, both included; an empty range is an error. One argument n
// means 0 to n, (nothing, n) means 1 to n, and none a fraction below 1.
DECLARE_PROGRAM(运算_随机数, Value(std::optional<std::int64_t>, std::optional<std::int64_t>),
                "int_下限", "int_上限");

inline std::int64_t random_between(std::int64_t low, std::int64_t high,
                                   CallSite from = std::source_location::current()) {
  return 运算_随机数(low, high, from).as_integer();
}
inline double random_fraction(CallSite from = std::source_location::current()) {
  return 运算_随机数(from).as_number();
}

// The lower bound is tested first, which matters where it lies above the upper.
DECLARE_PROGRAM(运算_限制范围, double(double, double, double), "number_数值", "number_下限",
                "number_上限");
DECLARE_PROGRAM(运算_向下取整, std::int64_t(double), "number_数值");
DECLARE_PROGRAM(运算_向上取整, std::int64_t(double), "number_数值");
DECLARE_PROGRAM(运算_绝对值, double(double), "number_数值");

// A sum that stops at the ends of 64 bits instead of wrapping round.
inline std::int64_t saturating_sum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

void load_arithmetic();

}  // namespace lanchuan
