/*
 * Holds each table's static side and its per-game side. The build function gives the rows,
 * index_rows prepares them and maps identifiers to them, and list_records makes a record for each
 * row with a numeric name. Rows, index and schema outlast a game; forget_game drops the records
 * and the list, and the next initialise makes them again.
 */
#include "framework/store/store_state.hpp"

#include "framework/runtime.hpp"
#include "framework/store/fall_through.hpp"

namespace lanchuan {

// The flag is set only after the build returns, so a build that throws is run again at the next
// call, while one that answers no rows is not.
const TableRef& StoredTable::module() {
  if (!built_) {
    const TableRef rows = definition_.build();
    if (!rows_) rows_ = rows;
    if (rows) module_ = make_list({name(), rows});
    built_ = true;
  }
  return module_;
}

const TableRef& StoredTable::rows() {
  module();
  return rows_;
}

// Read once and kept. A field description such as {name = "bag", needcopy = true} puts "bag" into
// the set that the fall-through checks.
const TableSchema& StoredTable::schema() {
  if (schema_) return *schema_;
  TableSchema read{.is_static = GF::GetDBDef(name(), "static").is_true()};
  for (const TableRef& field : GF::GetDBDef(name()).as<std::vector<TableRef>>()) {
    if (field->raw_get("needcopy").is_true()) read.needcopy.insert(field->raw_get("name"));
  }
  return schema_.emplace(std::move(read));
}

void StoredTable::initialise() {
  if (instances_) return;
  // Must precede the listing: it fills in the `root` that record_of copies from the row.
  index_rows();
  // Also the mark that the table is initialised. It is set before the records are listed, so a
  // call that comes back to this table meanwhile returns at once.
  instances_ = Table::make();
  list_records();
}

void StoredTable::index_rows() {
  // A table without numeric names leaves the index empty and is walked again; the checks on `root`
  // and behaviour keep that from changing its rows.
  if (!rows() || !rows_by_id_.empty()) return;
  for (const Value& element : rows_->elements()) {
    const TableRef& row = element.as_table();
    const Value id = row->raw_get("name");
    if (!row->holds("root")) row->raw_set("root", id);
    // If two rows bear one identifier, the later one is found.
    if (id.is_number()) rows_by_id_.insert_or_assign(id.as_integer(), row);
    if (!row->behaviour()) GF::meta(row);
  }
}

void StoredTable::list_records() {
  // Emptied, not replaced, so whoever holds the list sees the new records.
  instances_->clear();
  if (!rows_) return;
  std::int64_t count = 0;
  for (const Value& row : rows_->elements()) {
    // The count moves only for rows that get a record, so the list has no gaps: with a text name
    // in the second of three rows, the third stands at 2.
    if (row["name"].is_number()) instances_->raw_set(++count, record_of(row.as_table()));
  }
}

TableRef StoredTable::row_named(std::int64_t id) {
  initialise();
  return find_row(id);
}

TableRef StoredTable::find_row(std::int64_t id) {
  index_rows();
  const auto found = rows_by_id_.find(id);
  return found == rows_by_id_.end() ? nullptr : found->second;
}

TableRef StoredTable::row_at(std::int64_t position) {
  initialise();
  return rows_ ? rows_->raw_get(position).as<TableRef>() : nullptr;
}

Table& StoredTable::records() {
  if (!records_) {
    records_ = Table::make();
    // The store's cache shares this very table, so a record registered here shows there too.
    GF::state<Store>().newinst_cache->raw_set(name(), records_);
  }
  return *records_;
}

// Creates no records table, so asking leaves the table as it was.
const Value& StoredTable::registered(const Value& id) const {
  static const Value nothing;
  return records_ ? records_->raw_get(id) : nothing;
}

Value StoredTable::record_of(const TableRef& row) {
  const Value& id = row->raw_get("name");
  // A held record wins over a new one, so the game's changes to it survive a new listing.
  if (const Value& held = records().raw_get(id); !held.is_nothing()) return held;
  // A static table registers nothing; its rows stand for themselves in every game.
  if (schema().is_static) return row;

  const TableRef record =
      make_record({{"root", row->raw_get("root")}, {"name", id}, {"dbname", name()}});
  record->set_behaviour(GF::new_meta());
  records().raw_set(id, record);
  return record;
}

const TableRef& StoredTable::instances() {
  initialise();
  return instances_;
}

void StoredTable::forget_game() {
  // The index of the rows stays: rows are never replaced.
  records_.reset();
  instances_.reset();
}

void StoredTable::adopt(TableRef records, const TableRef& extra_instances) {
  // Must come before the listing, so that record_of finds the adopted records and does not make
  // new ones.
  records_ = std::move(records);
  if (instances_) {
    list_records();
  } else if (records_) {
    initialise();
  }
  if (!instances_ || !extra_instances) return;
  // Extra instances follow the rows' records: after three of those, the first extra goes to
  // position 4.
  std::int64_t count = instances_->raw_length();
  for (const Value& extra : extra_instances->elements()) instances_->raw_set(++count, extra);
}

StoredTable* Store::find(std::string_view name) {
  const auto found = tables.find(name);
  return found == tables.end() ? nullptr : &found->second;
}

StoredTable* Store::numbered(std::int64_t number) {
  const auto found = tables_by_number.find(number);
  return found == tables_by_number.end() ? nullptr : found->second;
}

StoredTable* Store::owner_of_root(const Table& record) {
  const auto root = record.raw_get("root").exact_integer();
  return root ? owner_of(*root) : nullptr;
}

StoredTable& Store::named(std::string_view name) {
  if (StoredTable* table = find(name)) return *table;
  throw ScriptError("there is no data module '" + std::string(name) + "'");
}

}  // namespace lanchuan
