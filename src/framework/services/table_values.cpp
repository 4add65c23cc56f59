/*
 * Walks the fields of a table, whatever their keys, to add, visit, search or count them.
 */
#include "framework/services/table_values.hpp"

namespace lanchuan::GF {

Value sum(const Value& table) {
  Value total = 0;
  if (!table.is_table()) return total;
  for (const auto& [key, value] : table.as_table()->fields()) {
    std::int64_t whole = 0;
    // The total stays an integer while both sides are integers and the sum fits; otherwise the
    // addition is done in floating point.
    const bool stays_whole =
        total.is_integer() && value.is_integer() &&
        !__builtin_add_overflow(total.as_integer(), value.as_integer(), &whole);
    total = stays_whole ? Value(whole) : Value(total.as_number() + value.as_number());
  }
  return total;
}

void foreach (const Value& table, const std::function<void(const Value&)>& visit) {
  any(table, [&](const Value& value) {
    // Answering false keeps `any` from stopping early.
    visit(value);
    return false;
  });
}

Value any(const Value& table, const std::function<Value(const Value&)>& ask) {
  if (table.is_nothing()) return {};
  // Loops over a copy of the fields, so the callback may change the table during the walk.
  for (const auto& [key, value] : Table::Fields(table.as_table()->fields())) {
    if (Value answer = ask(value); answer.is_true()) return answer;
  }
  return {};
}

std::int64_t getTableSize(const TableRef& table) { return std::ssize(table->fields()); }

}  // namespace lanchuan::GF
