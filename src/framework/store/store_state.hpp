// What the record store keeps, for the files that make it up and for the saves.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "framework/store/data_module.hpp"

namespace lanchuan {

// What the store needs of a table's schema row.
struct TableSchema {
  bool is_static = false;
  std::set<Value, KeyOrder> needcopy;
};

// One data table and its share of the current game.
class StoredTable {
 public:
  explicit StoredTable(DataModule definition) : definition_(std::move(definition)) {}

  const std::string& name() const { return definition_.name; }
  std::uint16_t number() const { return definition_.number; }

  // Both build the module if need be; both are null if it has no rows to give.
  const TableRef& module();
  const TableRef& rows();
  const TableSchema& schema();

  // Indexes the rows and makes their records, unless this game has done so.
  void initialise();
  // Null where there is no such row. Both initialise the table.
  TableRef row_named(std::int64_t id);
  TableRef row_at(std::int64_t position);
  // The same as `row_named`, but this makes no records: for looking at a game not yet loaded.
  TableRef find_row(std::int64_t id);

  // The table's map in `newinst_cache`, made if it is missing.
  Table& records();
  // What the map holds under the identifier; this makes no map.
  const Value& registered(const Value& id) const;
  // The row's per-game record, made if it is missing.
  Value record_of(const TableRef& row);

  // The instance list. Initialises the table.
  const TableRef& instances();

  // For a new game.
  void forget_game();
  // Makes the next load of the module build it again. The rows that the store indexed stay.
  void forget_module() {
    built_ = false;
    module_.reset();
  }
  // Takes over the records and extra instances of a loaded game; either may be null.
  void adopt(TableRef records, const TableRef& extra_instances);

  // The low half of the run-time identifier issued last. It outlasts new games and loads.
  std::uint32_t last_copy_number = 1;

 private:
  void index_rows();
  void list_records();

  DataModule definition_;
  bool built_ = false;
  TableRef module_;
  TableRef rows_;
  std::optional<TableSchema> schema_;

  std::unordered_map<std::int64_t, TableRef> rows_by_id_;
  TableRef records_;
  TableRef instances_;  // null until the table is initialised
};

struct Store {
  // Each answers null where there is no such table.
  StoredTable* find(std::string_view name);
  StoredTable* numbered(std::int64_t number);
  StoredTable* owner_of(std::int64_t id) { return numbered(id >> 16); }
  StoredTable* owner_of_root(const Table& record);

  // A ScriptError where there is no such table.
  StoredTable& named(std::string_view name);

  std::map<std::string, StoredTable, std::less<>> tables;
  std::unordered_map<std::int64_t, StoredTable*> tables_by_number;

  // A game's saved state, both by table name: identifier to record, and lists of extra instances.
  TableRef newinst_cache = Table::make();
  TableRef extinst = Table::make();
};

}  // namespace lanchuan
