/*
 * Keeps the register of data modules and answers lookups by name or by number. add_data_module
 * enters a module under both keys, and the lookups then go through the store. Registering builds
 * no rows; DBLoad does that through the table's module(), which keeps the result for the next
 * call.
 */
#include "framework/store/data_module.hpp"

#include "framework/runtime.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {

void add_data_module(DataModule module) {
  Store& store = state<Store>();
  // Copied first, because the module is moved from while its name still serves as the key.
  const std::string name = module.name;
  if (store.find(name) || store.numbered(module.number)) {
    throw ScriptError("the name or the number of data module '" + name + "' is taken");
  }
  StoredTable& table = store.tables.try_emplace(name, std::move(module)).first->second;
  // This index points at the entry in `tables`, so an entry must keep its address once it is
  // added.
  store.tables_by_number.emplace(table.number(), &table);
}

bool has_data_module(std::string_view name) { return state<Store>().find(name) != nullptr; }

std::string_view owner_of_table(std::int64_t number) {
  const StoredTable* table = state<Store>().numbered(number);
  return table ? table->name() : std::string_view();
}

std::optional<std::uint16_t> number_of_table(std::string_view name) {
  const StoredTable* table = state<Store>().find(name);
  return table ? std::optional(table->number()) : std::nullopt;
}

Value DBLoad(std::string_view name) {
  if (name.empty()) return {};
  return state<Store>().named(name).module();
}

Value getDBDefName(std::string_view name) {
  const Value module = DBLoad(name);
  return module.is_table() ? module[1] : Value();
}

std::string_view getDBName(const Value& object) {
  const StoredTable* table = state<Store>().owner_of_root(*object.as_table());
  return table ? table->name() : std::string_view();
}

Value GetDBDef(std::string_view definition, std::string_view key) {
  StoredTable* schemas = state<Store>().find("o_typedef");
  // rows() only builds the list. Initialising the table here would make its records, which needs
  // schema(), and schema() calls this function.
  if (!schemas || !schemas->rows()) return {};
  const Value wanted = definition;
  for (const Value& row : schemas->rows()->elements()) {
    if (row["name"] == wanted) return row[key];
  }
  return {};
}

bool IsStaticTable(std::string_view name) { return state<Store>().named(name).schema().is_static; }

bool IsTable(const Value& value) { return value.is_table() || value.kind() == Value::Kind::object; }

}  // namespace lanchuan::GF
