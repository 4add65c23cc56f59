#include "framework/services/record_identifiers.hpp"

#include <set>

#include "framework/calls/frames.hpp"
#include "framework/store/records.hpp"

namespace lanchuan::GF {
namespace {

Value stand_in_for(const TableRef& table, const TableRef& cache) {
  if (cache->holds(table)) return cache->raw_get(table);

  const Value name = table->get("name");
  const Value root = table->get("root");
  if (name.is_number()) {
    cache->raw_set(table, make_record({{"i_d", name}, {"r_t", root}}));
    return make_record({{"i_d", name}});
  }
  if (root.is_number()) return make_record({{"i_d", root}});
  Obj2ID(table, cache);
  return table;
}

Value record_named(const Value& identifier) {
  const Value number = identifier.is_text() ? parse_number(identifier.as_text()) : identifier;
  const Value record = number.is_number() ? QueryName(number) : Value();
  if (record.is_nothing()) print({"--== 无法解析:" + identifier.to_text()});
  return record;
}

// Obj2ID keeps the cycles among plain tables, so the way back must know where it has been.
void restore_records(const TableRef& table, std::set<TableRef>& visited) {
  if (!visited.insert(table).second) return;
  for (const auto& [key, value] : Table::Fields(table->fields())) {
    if (!value.is_table()) continue;
    if (const Value identifier = value["i_d"]; identifier.is_true()) {
      table->raw_set(key, record_named(identifier));
    } else {
      restore_records(value.as_table(), visited);
    }
  }
}

}  // namespace

void Obj2ID(const TableRef& table, const TableRef& cache) {
  if (cache->holds(table)) return;
  table->set_behaviour(nullptr);
  cache->raw_set(table, table);
  for (const auto& [key, value] : Table::Fields(table->fields())) {
    if (value.is_table()) table->raw_set(key, stand_in_for(value.as_table(), cache));
  }
}

void ID2Obj(const TableRef& table) {
  std::set<TableRef> visited;
  restore_records(table, visited);
}

}  // namespace lanchuan::GF
