// Script values as JSON text.
//
// Nothing is null, and integers stay apart from reals. A table whose keys count from 1 is an array,
// with null in its gaps, unless it is mostly gaps. Any other table, the empty one too, is an
// object, and its keys come back as texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

// The most tables that may lie one within another.
inline constexpr std::size_t max_json_depth = 64;

// Writes the fields that the tables hold, without asking their behaviours. What JSON cannot say is
// a ScriptError: a cycle, a function, an object, a real that is not finite, text that is not UTF-8.
std::string to_json(const Value& value);

// Nothing if the text is not JSON or is nested too deeply. The second form also says why.
std::optional<Value> from_json(std::string_view text);
std::optional<Value> from_json(std::string_view text, std::string& failure);

}  // namespace lanchuan
