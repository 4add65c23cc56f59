#include "framework/save/snapshot.hpp"

#include <algorithm>
#include <set>

#include "framework/runtime.hpp"
#include "framework/store/fall_through.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {
namespace {

// Save files hold these numbers.
constexpr int o_meta_key = 7;
constexpr int new_meta_key = 8;

// A snapshot may be forged, so the checks read only held fields: a behaviour could run a program.
class SnapshotCheck {
 public:
  bool passes(const Value& snapshot) {
    if (!is_container(snapshot)) return false;
    const Table& maps = *snapshot.as_table();
    // The extra instances first: they are the records that have no row to read through to.
    return each_table(maps.raw_get(2), &SnapshotCheck::lists_records) &&
           each_table(maps.raw_get(1), &SnapshotCheck::holds_records);
  }

 private:
  using Soundness = bool (SnapshotCheck::*)(const Table&, StoredTable&);

  // A container in two places would be changed through both once the store writes to it.
  bool is_container(const Value& value) {
    return value.is_table() && !value.as_table()->behaviour() &&
           containers_.insert(value.as_table().get()).second;
  }

  bool each_table(const Value& map, Soundness is_sound) {
    if (!is_container(map)) return false;
    return std::ranges::all_of(map.as_table()->fields(), [&](const auto& field) {
      const auto& [name, content] = field;
      StoredTable* table = name.is_text() ? state<Store>().find(name.as_text()) : nullptr;
      return table && is_container(content) && (this->*is_sound)(*content.as_table(), *table);
    });
  }

  static bool is_record_of(const Value& value, const StoredTable& table) {
    if (!value.is_table()) return false;
    const Table& record = *value.as_table();
    const Value& marks = record.raw_get("delete_key");
    return record.raw_get("name").is_integer() && state<Store>().owner_of_root(record) == &table &&
           (marks.is_nothing() || marks.is_table());
  }

  // Whatever reads a field that the record lacks finds it in the row, and a nested table of the
  // row is the one that every game shares, unless the schema gives each game a copy of it.
  static bool reads_through(const Table& record, StoredTable& table) {
    const TableRef row = table.find_row(record.raw_get("root").as_integer());
    if (!row) return false;
    return std::ranges::all_of(record.fields(), [&](const auto& field) {
      const auto& [key, value] = field;
      return !value.is_table() || !row->raw_get(key).is_table() ||
             table.schema().needcopy.contains(key);
    });
  }

  bool holds_records(const Table& map, StoredTable& table) {
    return std::ranges::all_of(map.fields(), [&](const auto& field) {
      const auto& [id, record] = field;
      return is_record_of(record, table) && record.as_table()->raw_get("name") == id &&
             (extra_instances_.contains(record.as_table().get()) ||
              reads_through(*record.as_table(), table));
    });
  }

  bool lists_records(const Table& list, StoredTable& table) {
    return std::ssize(list.fields()) == list.raw_length() &&
           std::ranges::all_of(list.fields(), [&](const auto& field) {
             if (!is_record_of(field.second, table)) return false;
             extra_instances_.insert(field.second.as_table().get());
             return true;
           });
  }

  std::set<const Table*> containers_;
  std::set<const Table*> extra_instances_;
};

}  // namespace

Value save_ofile() {
  const Store& store = state<Store>();
  return make_list({store.newinst_cache, store.extinst});
}

Value save_ofile(std::string_view table) { return state<Store>().newinst_cache->raw_get(table); }

bool is_usable_snapshot(const Value& snapshot) { return SnapshotCheck().passes(snapshot); }

bool load_ofile(const Value& snapshot) {
  if (!is_usable_snapshot(snapshot)) return false;
  Store& store = state<Store>();
  store.newinst_cache = snapshot[1].as_table();
  store.extinst = snapshot[2].as_table();
  for (auto& [name, table] : store.tables) {
    const auto records = store.newinst_cache->raw_get(name).as<TableRef>();
    table.adopt(records, records ? store.extinst->raw_get(name).as<TableRef>() : nullptr);
  }
  return true;
}

Permanents snapshot_permanents() { return {{o_meta_key, o_meta()}, {new_meta_key, new_meta()}}; }

}  // namespace lanchuan::GF
