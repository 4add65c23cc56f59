/*
 * Serves the keys that a per-game record does not hold. A read goes from the record's raw `root`
 * to the owning table, past the marks in `delete_key`, and on to the static row. One behaviour
 * object is shared by the records, so it keeps nothing about any one of them.
 */
#include "framework/store/fall_through.hpp"

#include "framework/runtime.hpp"
#include "framework/store/copies.hpp"
#include "framework/store/store_state.hpp"

namespace lanchuan::GF {
namespace {

class FallThrough final : public Behaviour {
 public:
  Value read_missing(Table& record, const Value& key) const override {
    const auto root = record.raw_get(root_).exact_integer();
    StoredTable* table = root ? state<Store>().owner_of(*root) : nullptr;
    if (!table) return {};
    // Answered before the marks are looked at, so a mark cannot hide it.
    if (key == dbname_) return table->name();

    const Value& marks = record.raw_get(delete_key_);
    if (marks.is_table() && marks.as_table()->holds(key)) return {};

    const TableRef row = table->row_named(*root);
    if (!row) return {};
    Value value = row->get(key);
    if (!value.is_table() || !table->schema().needcopy.contains(key)) return value;

    // The copy is stored in the record, so the next read finds it there and gives the same table,
    // not a second copy.
    const TableRef copy = Table::make();
    deepCopyInst(value.as_table(), copy);
    record.raw_set(key, copy);
    return copy;
  }

  // Writing nothing to an absent "hp" leaves delete_key = {hp = true}; the next read then gives
  // nothing, even if the row has 100.
  void write_missing(Table& record, const Value& key, Value value) const override {
    if (!value.is_nothing()) return record.raw_set(key, std::move(value));
    if (!record.raw_get(delete_key_).is_table()) record.raw_set(delete_key_, Table::make());
    record.raw_get(delete_key_).as_table()->raw_set(key, true);
  }

 private:
  // Made once, since nearly every read of a record comes through here.
  const Value root_ = "root";
  const Value dbname_ = "dbname";
  const Value delete_key_ = "delete_key";
};

struct SharedFallThrough {
  std::shared_ptr<Behaviour> behaviour = std::make_shared<FallThrough>();
};

}  // namespace

const std::shared_ptr<Behaviour>& new_meta() { return state<SharedFallThrough>().behaviour; }

}  // namespace lanchuan::GF
