/*
 * Draws random numbers from one generator kept in the framework's state, which 运算_初始化随机数 seeds
 * afresh, and does the rounding and limiting that damage and attributes rely on.
 */
#include "script/04_program/p_common/arithmetic.hpp"

#include <cmath>

#include "framework/runtime.hpp"
#include "framework/services/random_draw.hpp"

namespace lanchuan {
namespace {

struct Dice {
  RandomGenerator generator;
};

RandomGenerator& dice() { return GF::state<Dice>().generator; }

Value draw(std::optional<std::int64_t> low, std::optional<std::int64_t> high) {
  if (high) return dice().between(low.value_or(1), *high);
  if (low) return dice().between(0, *low);
  return dice().fraction();
}

double limit(double value, double low, double high) {
  if (value < low) return low;
  return value > high ? high : value;
}

}  // namespace

void load_arithmetic() {
  GF::define(运算_初始化随机数,
             [] { dice().seed(static_cast<std::uint64_t>(GF::get_new_random_seed())); });
  GF::define(运算_随机数, draw);
  GF::define(运算_限制范围, limit);
  // Rounds towards minus infinity, so -2.5 gives -3. as_integer refuses a result that no integer
  // can hold, which a plain cast would not.
  GF::define(运算_向下取整, [](double value) { return Value(std::floor(value)).as_integer(); });
  GF::define(运算_向上取整, [](double value) { return Value(std::ceil(value)).as_integer(); });
  GF::define(运算_绝对值, [](double value) { return std::abs(value); });
}

}  // namespace lanchuan
