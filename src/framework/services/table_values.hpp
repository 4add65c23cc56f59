// Operations over all the values that a table holds, whatever their keys.
#pragma once

#include <functional>

#include "platform/value/table.hpp"

namespace lanchuan::GF {

// 0 for anything but a table; a ScriptError if a value is no number. Integers sum to an integer.
Value sum(const Value& table);

// Nothing counts as an empty table. The function may change the table.
void foreach (const Value& table, const std::function<void(const Value&)>& visit);
// The function's first true answer, else nothing.
Value any(const Value& table, const std::function<Value(const Value&)>& ask);

std::int64_t getTableSize(const TableRef& table);

}  // namespace lanchuan::GF
