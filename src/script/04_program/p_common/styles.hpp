// Learning and forgetting fighting styles, and the damage that they deal.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/style.hpp"

namespace lanchuan {

// Both ends are included. {0, 0} is a style with no damage of its own.
struct DamageRange {
  std::int64_t lowest = 0;
  std::int64_t highest = 0;

  bool operator==(const DamageRange&) const = default;
  Value to_value() const { return make_list({lowest, highest}); }
  static DamageRange from_value(const Value& list) {
    return {list[1].as_integer(), list[2].as_integer()};
  }
};

// A style that she knows already keeps its level and its experience.
DECLARE_PROGRAM(通用_学会武功, void(std::optional<Style>), "o_kungfu_武功");
// Whether the style has reached that level: 1, unless it is given.
DECLARE_PROGRAM(通用_检查武功, bool(std::optional<Style>, std::optional<std::int64_t>),
                "o_kungfu_武功", "int_等级");
// Those of the five tabs. She keeps the basic attacks, the item arts and the hidden arts.
DECLARE_PROGRAM(通用_遗忘所有武功, void());

// As she would use it now, against the present opponent. It may draw a random number.
DECLARE_PROGRAM(通用_计算武功伤害, DamageRange(Style), "o_kungfu_武功");

void load_styles();

}  // namespace lanchuan
