/*
 * Gives identifiers to records made during play and enters them in their table. A copy gets a
 * number from NewTextID under the shifted table number; an extra instance gets a free row number
 * from getNewRoot. Neither function reserves what it answers, so the record must be registered
 * before the next identifier is asked for.
 */
#include "framework/store/instances.hpp"

#include "framework/runtime.hpp"
#include "framework/store/fall_through.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {
namespace {

// Copy numbers run from 1 to this, 65533.
constexpr std::uint32_t copies_per_table = 0xfffd;

StoredTable& initialised(std::string_view name) {
  StoredTable& table = state<Store>().named(name);
  table.initialise();
  return table;
}

[[noreturn]] void no_identifier(std::string_view table) {
  throw ScriptError("no identifier is free for a new record of '" + std::string(table) + "'");
}

Value origin_of(const Value& record) {
  const Value root = record["root"];
  return root.is_nothing() ? record["name"] : root;
}

}  // namespace

void DBAdd(const Value& object, std::string_view table) {
  if (object.is_nothing()) return;
  const Value id = object["name"];
  if (id.is_nothing()) return;
  // Initialising comes first, so that in a table that is not static the rows' own records already
  // hold their identifiers and are not displaced.
  Table& records = initialised(table.empty() ? getDBName(object) : table).records();
  if (!records.holds(id)) records.raw_set(id, object);
}

// Only the registration is dropped. If the identifier belongs to a row, record_of makes a fresh
// record at the next query.
void DBDelete(const Value& object) {
  if (object.is_nothing()) return;
  const Value id = object["name"];
  StoredTable& table = initialised(getDBName(object));
  if (!table.registered(id).is_nothing()) table.records().raw_set(id, {});
}

// Neither builds nor initialises the table, so a row whose record has not been made yet counts as
// absent.
bool hasID(std::string_view table, ObjectId id) {
  const StoredTable* stored = state<Store>().find(table);
  return stored && !stored->registered(id).is_nothing();
}

ObjectId NewTextID(std::string_view table) {
  StoredTable* stored = state<Store>().find(table);
  if (!stored) return {};
  for (std::uint32_t step = 0; step < copies_per_table; ++step) {
    // Starts at the number given last and wraps round without ever giving 0. After 5 it tries 5,
    // then 6; after 65533 it tries 65533, then 1.
    const std::uint32_t number = (stored->last_copy_number - 1 + step) % copies_per_table + 1;
    // For table 0x1004 and number 5 this is 0x70040005. QueryName takes the offset off again to
    // find the table.
    const ObjectId id = make_object_id(stored->number() + copy_number_offset, number);
    if (!stored->registered(id).is_nothing()) continue;
    stored->last_copy_number = number;
    return id;
  }
  return {};
}

std::optional<ObjectId> getNewRoot(std::string_view table) {
  if (table != "o_kungfu" && table != "o_role" && table != "o_item") return std::nullopt;
  StoredTable* stored = state<Store>().find(table);
  if (!stored) return std::nullopt;
  for (std::uint32_t number = 0xffff; number > 0; --number) {
    const ObjectId id = make_object_id(stored->number(), number);
    // Both checks are needed: the row index knows only static rows, while extra instances are
    // found only among the registered records.
    if (!stored->row_named(static_cast<std::int64_t>(id)) && !hasID(table, id)) return id;
  }
  return std::nullopt;
}

void addNewInst2Dynamic(const TableRef& record, std::string_view table) {
  StoredTable& stored = initialised(table);
  const ObjectId id = NewTextID(table);
  if (id == ObjectId{}) no_identifier(table);
  record->set_behaviour(new_meta());
  record->raw_set("name", id);
  stored.records().raw_set(id, record);
}

void addNewInst2Database(const TableRef& record, std::string_view table) {
  StoredTable& stored = initialised(table);
  const auto id = getNewRoot(table);
  if (!id) no_identifier(table);
  // Equal `root` and `name` make a record copy treat this record like a row's own: it is shared,
  // not copied.
  record->raw_set("root", id);
  record->raw_set("name", id);
  record->set_behaviour(new_meta());

  // The record goes to three places: the store's extra instances under the table's name, the list
  // that DBTable answers, and the records that are looked up by identifier.
  Table& extinst = *state<Store>().extinst;
  if (!extinst.holds(table)) extinst.raw_set(table, Table::make());
  extinst.raw_get(table).as_table()->append(record);
  stored.instances()->append(record);
  stored.records().raw_set(id, record);
}

bool CompareInst(const Value& a, const Value& b) {
  return !a.is_nothing() && !b.is_nothing() && origin_of(a) == origin_of(b);
}

}  // namespace lanchuan::GF
