/*
 * Answers queries for per-game records and for static rows. An identifier leads to its table
 * through its high half; with a table name, a small key is a position instead. Record queries
 * prefer what is already registered and turn to the row only when nothing is, while the static
 * queries go straight to the row and never show a game's changes.
 */
#include "framework/store/records.hpp"

#include <cmath>

#include "framework/runtime.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {
namespace {

// A real key is floored, so 3.7 asks for position 3 and -0.5 becomes -1.
std::optional<std::int64_t> rounded_down(const Value& key) {
  return key.is_real() ? Value(std::floor(key.as_number())).exact_integer() : key.exact_integer();
}

// The position counts every row, including those whose `name` is a text. Such a row has no record
// and gives nothing, whereas DBTable's list leaves it out, so positions in the two can differ.
Value record_at(StoredTable& table, std::int64_t position) {
  const TableRef row = table.row_at(position);
  return row && row->raw_get("name").is_number() ? table.record_of(row) : Value();
}

Value record_named(StoredTable& table, std::int64_t id) {
  // Looked up first because copies and extra instances are registered but have no row of their
  // own.
  if (const Value& held = table.records().raw_get(id); !held.is_nothing()) return held;
  const TableRef row = table.row_named(id);
  return row ? table.record_of(row) : Value();
}

Value module_element(std::string_view table, int element) {
  const Value module = DBLoad(table);
  return module.is_table() ? module[element] : Value();
}

}  // namespace

Value QueryName(const Value& key, std::string_view table) {
  const auto id = rounded_down(key);
  if (!id) return {};
  Store& store = state<Store>();
  if (!table.empty()) {
    StoredTable& named = store.named(table);
    return *id < lowest_object_id ? record_at(named, *id) : record_named(named, *id);
  }
  if (*id < lowest_object_id) return {};
  StoredTable* owner = store.owner_of(*id);
  // The identifier of a copy: 0x70040005 has the high half 0x7004, and less 0x6000 that is table
  // 0x1004. For a smaller half the difference is negative, which matches no table.
  if (!owner) owner = store.numbered((*id >> 16) - copy_number_offset);
  return owner ? record_named(*owner, *id) : Value();
}

Value QueryIndex(std::string_view table, std::int64_t position) {
  if (table.empty()) return {};
  return record_at(state<Store>().named(table), position);
}

Value DBTable(std::string_view table, int element) {
  if (host().in_editor) return module_element(table, element);
  return state<Store>().named(table).instances();
}

Value DBTable12(std::string_view table, int element) {
  // Outside the editor the element asked for is ignored; 2 is the place of the rows in the
  // module's list.
  return module_element(table, host().in_editor ? element : 2);
}

void QueryInit(std::string_view table) { state<Store>().named(table).initialise(); }

Value QueryStaticByName(const Value& id, std::string_view table) {
  const auto whole = id.exact_integer();
  if (!whole) return {};
  Store& store = state<Store>();
  StoredTable* owner = table.empty() ? store.owner_of(*whole) : &store.named(table);
  return owner ? owner->row_named(*whole) : nullptr;
}

Value QueryStaticByIndex(std::int64_t position, std::string_view table) {
  if (table.empty()) return {};
  return state<Store>().named(table).row_at(position);
}

Value QueryStatic(const Value& key, std::string_view table) {
  const auto whole = key.exact_integer();
  // With a table name, 12 is a position and 10000 or more an identifier. Without one, the key is
  // taken as an identifier whatever its size.
  if (whole && *whole < lowest_object_id && !table.empty()) {
    return QueryStaticByIndex(*whole, table);
  }
  return QueryStaticByName(key, table);
}

// Counts static rows only, without extra instances, and makes no records.
std::int64_t QuerySize(std::string_view table) {
  const TableRef& rows = state<Store>().named(table).rows();
  return rows ? rows->raw_length() : 0;
}

void clearDynamic() {
  Store& store = state<Store>();
  // Each table enters its new records in this fresh cache when records() is next called.
  store.newinst_cache = Table::make();
  for (auto& [name, table] : store.tables) table.forget_game();
}

}  // namespace lanchuan::GF
