#include "framework/store/copies.hpp"

#include <algorithm>

#include "framework/runtime.hpp"
#include "framework/store/instances.hpp"
#include "framework/store/records.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {
namespace {

// A plain copy knows only tables; a record copy tells rows, copies and mere tables apart.
enum class Manner { plain, record };

struct Field {
  std::string key_text;
  Value key;
  Value value;
};

// A table whose copy is being filled.
struct Unfinished {
  TableRef target;
  std::vector<Field> fields;
  bool wants_identifier = false;
  std::size_t next = 0;
};

// The order decides which of two fields gets the copy of a table they share, and which of two
// copies gets the lower identifier.
std::vector<Field> fields_in_order(const Table& source, Manner manner) {
  std::vector<Field> fields;
  fields.reserve(source.fields().size());
  for (const auto& [key, value] : source.fields()) fields.push_back({key.to_text(), key, value});
  std::ranges::stable_sort(fields, {}, &Field::key_text);
  if (manner == Manner::plain) {
    const auto type = std::ranges::find(fields, "type", &Field::key_text);
    if (type != fields.end()) std::rotate(fields.begin(), type, type + 1);
  }
  return fields;
}

bool is_record(const Table& table) {
  const Value& id = table.raw_get("name");
  return id.is_number() && id != 0;
}

// Registers a finished copy under an identifier of its own, if a table owns its root.
void give_identifier(const TableRef& copy) {
  StoredTable* table = state<Store>().owner_of_root(*copy);
  if (!table) return;
  table->initialise();
  const ObjectId id = NewTextID(table->name());
  if (id == ObjectId{}) throw ScriptError("too many copies of records of '" + table->name() + "'");
  copy->raw_set("name", id);
  table->records().raw_set(id, copy);
}

// Depth first, on a stack of its own: a coroutine's is too small for the nesting a file can hold.
class Copier {
 public:
  Copier(Manner manner, SeenTables* seen) : manner_(manner), seen_(seen ? *seen : own_seen_) {}

  void copy(const TableRef& source, const TableRef& target) {
    begin(source, target, false);
    while (!path_.empty()) {
      Unfinished& current = path_.back();
      if (current.next < current.fields.size()) {
        const Field field = std::move(current.fields[current.next++]);
        const TableRef filled = current.target;  // `current` moves when the path grows
        filled->set(field.key, copy_of(field));
      } else {
        if (current.wants_identifier) give_identifier(current.target);
        path_.pop_back();
      }
    }
  }

 private:
  void begin(const TableRef& source, const TableRef& target, bool wants_identifier) {
    seen_.insert_or_assign(source, target);
    target->set_behaviour(source->behaviour());
    path_.push_back({target, fields_in_order(*source, manner_), wants_identifier});
  }

  Value copy_of(const Field& field) {
    const bool of_records = manner_ == Manner::record;
    if (!field.value.is_table() || (of_records && field.key_text == "class")) return field.value;

    const TableRef& inner = field.value.as_table();
    if (const auto met = seen_.find(inner); met != seen_.end()) {
      return of_records ? met->second : inner;
    }
    const bool record = of_records && is_record(*inner);
    if (record && inner->raw_get("name") == inner->raw_get("root")) return inner;

    TableRef copy = Table::make();
    begin(inner, copy, record);
    return copy;
  }

  Manner manner_;
  SeenTables own_seen_;
  SeenTables& seen_;
  std::vector<Unfinished> path_;
};

}  // namespace

void deepcopy(const TableRef& source, const TableRef& target, SeenTables* seen) {
  if (seen && seen->contains(source)) return;
  Copier(Manner::plain, seen).copy(source, target);
}

void deepCopyInst(const TableRef& source, const TableRef& target, SeenTables* seen) {
  Copier(Manner::record, seen).copy(source, target);
}

TableRef CopyInst(const TableRef& record, SeenTables* seen, TableRef target) {
  if (!target) {
    TableRef copy = Table::make();
    deepCopyInst(record, copy, seen);
    give_identifier(copy);
    return copy;
  }
  const Value own_name = target->raw_get("name");
  deepCopyInst(record, target, seen);
  if (!own_name.is_nothing()) target->raw_set("name", own_name);
  if (StoredTable* table = state<Store>().owner_of_root(*record)) table->initialise();
  return target;
}

void readAllData(const TableRef& record, const TableRef& target) {
  const Value row = QueryStaticByName(record->raw_get("root"));
  if (row.is_table()) deepcopy(row.as_table(), target);
  for (const auto& [key, value] : record->fields()) target->set(key, value);
}

}  // namespace lanchuan::GF
