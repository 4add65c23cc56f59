#include "framework/services/record_identifiers.hpp"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/calls/frames.hpp"
#include "framework/store/records.hpp"

namespace lanchuan::GF {
namespace {

// A table being worked through: its fields as they were when it was entered, and the next one.
// The walks keep these on a list of their own, since a table may nest deeper than any stack.
struct Open {
  TableRef table;
  std::vector<std::pair<Value, Value>> fields;
  std::size_t next = 0;
};

Open opened(const TableRef& table) {
  return {table, {table->fields().begin(), table->fields().end()}};
}

// Depth first from the root, with a list for a stack. `step` is given each field whose value is a
// table, with the table that holds it, and answers the table to work through next, if any.
template <class Step>
void walk_tables(const TableRef& root, Step step) {
  std::vector<Open> open{opened(root)};
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == top.fields.size()) {
      open.pop_back();
      continue;
    }
    const TableRef holder = top.table;
    const auto [key, value] = top.fields[top.next++];
    if (!value.is_table()) continue;
    if (const TableRef inner = step(holder, key, value.as_table())) open.push_back(opened(inner));
  }
}

// Nothing for a plain table that stands for itself, once worked through.
std::optional<Value> stand_in_for(const TableRef& table, const TableRef& cache) {
  if (cache->holds(table)) return cache->raw_get(table);

  const Value name = table->get("name");
  const Value root = table->get("root");
  if (name.is_number()) {
    cache->raw_set(table, make_record({{"i_d", name}, {"r_t", root}}));
    return make_record({{"i_d", name}});
  }
  if (root.is_number()) return make_record({{"i_d", root}});
  return std::nullopt;
}

Value record_named(const Value& identifier) {
  const Value number = identifier.is_text() ? parse_number(identifier.as_text()) : identifier;
  const Value record = number.is_number() ? QueryName(number) : Value();
  if (record.is_nothing()) print({"--== 无法解析:" + identifier.to_text()});
  return record;
}

}  // namespace

void Obj2ID(const TableRef& table, const TableRef& cache) {
  if (cache->holds(table)) return;
  const auto enter = [&](const TableRef& plain) {
    plain->set_behaviour(nullptr);
    cache->raw_set(plain, plain);
    return plain;
  };
  walk_tables(enter(table), [&](const TableRef& holder, const Value& key, const TableRef& inner) {
    if (const std::optional<Value> stand_in = stand_in_for(inner, cache)) {
      holder->raw_set(key, *stand_in);
      return TableRef();
    }
    return enter(inner);
  });
}

// Obj2ID keeps the cycles among plain tables, so the way back must know where it has been.
void ID2Obj(const TableRef& table) {
  std::set<TableRef> visited{table};
  walk_tables(table, [&](const TableRef& holder, const Value& key, const TableRef& inner) {
    if (const Value identifier = inner->get("i_d"); identifier.is_true()) {
      holder->raw_set(key, record_named(identifier));
      return TableRef();
    }
    return visited.insert(inner).second ? inner : TableRef();
  });
}

}  // namespace lanchuan::GF
