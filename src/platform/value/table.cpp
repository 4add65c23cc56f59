/*
 * Keeps a table's fields in an ordered map and frees tables that refer to each other in circles.
 * Script reads and writes go through get and set, which turn to the raw functions for a held field
 * and to the behaviour for a missing one. A table joins its thread's chain when made and leaves it
 * when destroyed, and collect_cycles walks that chain to find the tables that nothing outside
 * reaches.
 */
#include "platform/value/table.hpp"

#include <cmath>

namespace lanchuan {
namespace {

// Head of a chain that owns nothing. A table has to die on the thread that made it, or it would
// unlink itself from another thread's chain.
thread_local Table* newest_table = nullptr;

// Set while a table is being destroyed: the fields of the tables that die with it wait here, so
// that a chain of any length is freed by a loop and not by recursion.
thread_local std::vector<Table::Fields>* dying_fields = nullptr;

bool is_not_a_number(const Value& key) { return key.is_real() && std::isnan(key.as_number()); }

template <class Visit>
void for_each_inner_table(const Table& table, Visit visit) {
  for (const auto& [key, value] : table.fields()) {
    if (key.is_table()) visit(*key.as_table());
    if (value.is_table()) visit(*value.as_table());
  }
}

}  // namespace

// The kind is compared before the content, so 2 sorts before 1.5: an integer comes before a real
// whatever their sizes.
bool KeyOrder::operator()(const Value& a, const Value& b) const { return a.data_ < b.data_; }

std::int64_t Behaviour::length(Table& table) const {
  std::int64_t count = 0;
  while (!table.get(count + 1).is_nothing()) ++count;
  return count;
}

TableRef Table::make() { return std::make_shared<Table>(Private{}); }

Table::Table(Private) : next_(newest_table) {
  if (next_) next_->previous_ = this;
  newest_table = this;
}

Table::~Table() {
  (previous_ ? previous_->next_ : newest_table) = next_;
  if (next_) next_->previous_ = previous_;

  if (dying_fields) {
    dying_fields->push_back(std::move(fields_));
    return;
  }
  std::vector<Fields> waiting;
  dying_fields = &waiting;
  fields_.clear();
  while (!waiting.empty()) {
    // Taken off the list before they die, as their death can push the fields of further tables
    // onto it.
    const Fields fields = std::move(waiting.back());
    waiting.pop_back();
  }
  dying_fields = nullptr;
}

Value Table::get(const Value& key) {
  const Value& held = raw_get(key);
  if (!held.is_nothing() || !behaviour_) return held;
  return behaviour_->read_missing(*this, key);
}

void Table::set(const Value& key, Value value) {
  // A write_missing that stores the field here has to use raw_set; set would find the key still
  // missing and come straight back.
  if (behaviour_ && !holds(key)) return behaviour_->write_missing(*this, key, std::move(value));
  raw_set(key, std::move(value));
}

std::int64_t Table::length() { return behaviour_ ? behaviour_->length(*this) : raw_length(); }

ValueList Table::elements() {
  ValueList values;
  for (std::int64_t i = 1, last = length(); i <= last; ++i) values.push_back(get(i));
  return values;
}

const Value& Table::raw_get(const Value& key) const {
  static const Value nothing;
  if (key.is_real()) {
    if (const auto whole = key.exact_integer()) return raw_get(*whole);
    // Not-a-number is neither below nor above any real, so find would take it for the first real
    // key.
    if (is_not_a_number(key)) return nothing;
  }
  const auto found = fields_.find(key);
  return found == fields_.end() ? nothing : found->second;
}

void Table::raw_set(const Value& key, Value value) {
  if (key.is_nothing() || is_not_a_number(key)) {
    throw ScriptError("a table key cannot be " + key.to_text());
  }
  if (key.is_real()) {
    if (const auto whole = key.exact_integer()) return raw_set(*whole, std::move(value));
  }
  if (value.is_nothing()) {
    fields_.erase(key);
  } else {
    fields_.insert_or_assign(key, std::move(value));
  }
}

std::int64_t Table::raw_length() const {
  std::int64_t count = 0;
  // Whole keys lie side by side in the map, so the walk stops at the first gap: keys 1, 2 and 4
  // give 2.
  for (auto it = fields_.find(1); it != fields_.end() && it->first == count + 1; ++it) ++count;
  return count;
}

void Table::clear() {
  behaviour_.reset();
  // The fields may hold the last reference to this very table, so they die outside it.
  const Fields dropped = std::exchange(fields_, {});
}

std::size_t Table::collect_cycles() {
  for (Table* table = newest_table; table; table = table->next_) {
    // Starts from the full count; the next loop takes off one for each reference from a table's
    // field. A reference from a function or a behaviour is not taken off, so it keeps its table
    // alive.
    table->outside_references_ = table->weak_from_this().use_count();
  }
  for (Table* table = newest_table; table; table = table->next_) {
    for_each_inner_table(*table, [](Table& inner) { --inner.outside_references_; });
  }

  std::vector<Table*> reached;
  for (Table* table = newest_table; table; table = table->next_) {
    if (table->outside_references_ > 0) reached.push_back(table);
  }
  while (!reached.empty()) {
    const Table* table = reached.back();
    reached.pop_back();
    for_each_inner_table(*table, [&](Table& inner) {
      // Only a step up from 0 adds a table, so none is queued twice. If two tables hold each other
      // and a variable holds the first, they start at 1 and 0; the first lifts the second to 1,
      // and the second lifts the first to 2 without queueing it.
      if (inner.outside_references_++ == 0) reached.push_back(&inner);
    });
  }

  std::vector<TableRef> unreached;
  for (Table* table = newest_table; table; table = table->next_) {
    if (table->outside_references_ == 0) unreached.push_back(table->shared_from_this());
  }
  // The references in the list keep these tables alive until the last is cleared, so clearing one
  // cannot destroy another that is still to come.
  for (const TableRef& table : unreached) table->clear();
  return unreached.size();
}

TableRef make_list(Args values) {
  TableRef list = Table::make();
  for (std::size_t i = 0; i < values.size(); ++i) list->raw_set(i + 1, values[i]);
  return list;
}

TableRef make_record(std::initializer_list<std::pair<Value, Value>> fields) {
  TableRef record = Table::make();
  // Of two fields with the same key, the later one stays.
  for (const auto& [key, value] : fields) record->raw_set(key, value);
  return record;
}

}  // namespace lanchuan
