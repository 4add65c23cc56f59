// Script values as MessagePack, the compact binary form that tools outside the game speak.
//
// Integers are written as integers in their shortest form and every other number as a 64-bit
// float, so an integer and a whole real keep their kinds. A table whose keys are exactly 1 to n is
// an array; any other table is a map, keyed by whatever its keys are (a record's are texts). The
// empty table is the empty array, since lists are what travel empty most often. Nothing is nil,
// and a nil inside an array or a map leaves that place empty when it is read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

// The most tables that may lie one within another.
inline constexpr std::size_t max_msgpack_depth = 64;

// What MessagePack cannot say is a ScriptError: a cycle, a function, an object.
std::string to_msgpack(const Value& value);

// Nothing unless the bytes are exactly one MessagePack value that a table can hold: no extension
// types, no map key that is nil or not a number, not nested too deeply. Binary strings read as
// texts.
std::optional<Value> from_msgpack(std::string_view bytes);

}  // namespace lanchuan
