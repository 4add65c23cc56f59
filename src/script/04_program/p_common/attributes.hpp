// The heroine's attributes: changing them within their limits, testing them, and the starting roll.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/heroine.hpp"

namespace lanchuan {

// Rounds down, holds the result between 0 and the attribute's limit, and redraws the status bar
// where that shows it. Multiplying and dividing never give less than 1. No value, no change.
DECLARE_PROGRAM(通用_变更人物属性, void(属性, 方式, std::optional<double>), "estr_可设置属性_属性",
                "estr_属性设置方式_方式", "number_数值");

// Both bounds are inclusive and either may be left out. False for an attribute that she lacks.
DECLARE_PROGRAM(通用_检查人物属性,
                bool(属性, std::optional<std::int64_t>, std::optional<std::int64_t>),
                "estr_可设置属性_属性", "int_下限", "int_上限");

DECLARE_PROGRAM(通用_获取人物属性, std::optional<std::int64_t>(属性), "estr_可设置属性_属性");

// Rolls the attributes that a new heroine starts with.
DECLARE_PROGRAM(通用_重设初始属性, void());

// Computes `力道1`, `护体1` and `身法1` afresh, which also undoes what a battle did to them.
DECLARE_PROGRAM(通用_更新人物装备属性, void());

void load_attributes();

}  // namespace lanchuan
