/*
 * Edits lists in place, where an element stands either under its position or, as a reference,
 * under the escaped position. InsertData and RemoveIndex shift elements one by one through
 * move_element and then adjust `n`. RemoveData and ContainData share one search but differ in when
 * a name counts as a match.
 */
#include "framework/services/lists.hpp"

#include "framework/store/lazy_reference.hpp"

namespace lanchuan::GF {
namespace {

void move_element(const TableRef& list, std::int64_t from, std::int64_t to) {
  // The escaped key is asked first, because the element must go back under the same form of key
  // that it came from.
  const Value reference = list->get(escaped(from));
  const bool lazy = !reference.is_nothing();
  const Value element = lazy ? reference : list->get(from);
  // Clears both forms of both keys, so that a plain element cannot end up beside an old reference
  // for the same position.
  RemoveKey(list, from);
  RemoveKey(list, to);
  list->set(lazy ? escaped(to) : Value(to), element);
}

void add_to_count(const TableRef& list, int change) {
  const Value count = list->get("n");
  // A list that has no numeric `n` is not given one.
  if (count.is_number()) list->set("n", count.as_integer() + change);
}

Value field_of(const Value& value, std::string_view field) {
  return value.is_table() ? value[field] : Value();
}

// The position of the first element that is the value or, if a name is given, has that name.
std::optional<std::int64_t> position_of(const TableRef& list, const Value& value,
                                        const Value& name) {
  for (std::int64_t i = 1, last = list->length(); i <= last; ++i) {
    const Value element = list->get(i);
    if (element == value || (name.is_true() && field_of(element, "name") == name)) return i;
  }
  return std::nullopt;
}

}  // namespace

void InsertData(const TableRef& list, std::optional<std::int64_t> position, const Value& value,
                bool lazy) {
  if (value.is_nothing()) return;
  const std::int64_t last = list->length();
  const std::int64_t place = position.value_or(last + 1);
  // Runs from the end down, so that each element moves into a vacated place: inserting at 2 of 3
  // moves 3 to 4, then 2 to 3.
  for (std::int64_t i = last; i >= place; --i) move_element(list, i, i + 1);
  list->set(lazy ? escaped(place) : Value(place), value);
  add_to_count(list, 1);
}

void RemoveIndex(const TableRef& list, std::int64_t position) {
  const std::int64_t last = list->length();
  if (position < 1 || position > last) return;
  // Runs upwards, closing the gap: removing 2 of 4 moves 3 to 2, then 4 to 3.
  for (std::int64_t i = position; i < last; ++i) move_element(list, i + 1, i);
  // Needed when the last element is the one removed, since the loop then moves nothing.
  RemoveKey(list, last);
  add_to_count(list, -1);
}

bool RemoveData(const TableRef& list, const Value& value) {
  const auto position = position_of(list, value, field_of(value, "name"));
  if (position) RemoveIndex(list, *position);
  return position.has_value();
}

void RemoveKey(const TableRef& table, const Value& key) {
  table->set(key, {});
  table->set(escaped(key), {});
}

bool ContainData(const TableRef& list, const Value& value) {
  // Only a value with a true `root` is matched by name here, whereas RemoveData uses the name of
  // whatever table it is given.
  const bool is_record = field_of(value, "root").is_true();
  return position_of(list, value, is_record ? value["name"] : Value()).has_value();
}

void Clear(const TableRef& list) {
  for (std::int64_t last = list->length(); last >= 1; --last) {
    const Value removed = list->get(last);
    list->set(last, {});
    if (!removed.is_true()) return;
  }
}

void Insert(const TableRef& list, std::optional<std::int64_t> position, const Value& value) {
  const std::int64_t end = list->length() + 1;
  const std::int64_t place = position.value_or(end);
  if (place < 1 || place > end) {
    throw ScriptError("position " + std::to_string(place) + " is outside the list");
  }
  for (std::int64_t i = end; i > place; --i) list->set(i, list->get(i - 1));
  list->set(place, value);
}

TableRef ConnectArray(const TableRef& first, const TableRef& second) {
  ValueList joined = first ? first->elements() : ValueList();
  if (second) {
    for (Value& element : second->elements()) joined.push_back(std::move(element));
  }
  return make_list(joined);
}

}  // namespace lanchuan::GF
