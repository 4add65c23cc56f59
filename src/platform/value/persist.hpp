// Turns a graph of script values into bytes and back.
//
// A table reached by two paths is written once and comes back as one table. Cycles, tables as keys
// and any depth of nesting are allowed, within the bounds that the caller sets. What belongs to the
// running game and not to the data, such as functions and behaviours, is written as the key under
// which it is permanent.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/value/table.hpp"

namespace lanchuan {

// Tables, functions and objects that writer and reader both have, each under a number or a text.
class Permanents {
 public:
  Permanents() = default;
  Permanents(std::initializer_list<std::pair<Value, Value>> keys_and_values);

  // A key that is taken, or a key or value of another kind, is a ScriptError.
  void add(const Value& key, const Value& value);

  // Each answers nothing where there is no such entry.
  Value value_of(const Value& key) const;
  Value key_of(const Value& value) const;

 private:
  Table::Fields values_by_key_;
  Table::Fields keys_by_value_;
};

// The most fields in one graph. It bounds the memory that a forged file can claim.
inline constexpr std::size_t max_persisted_fields = 2'000'000;

// What one graph may hold. A table costs far more than its few bytes in a file, so a reader that
// knows how large its graphs can be bounds the tables and their nesting as well as the fields.
struct PersistBounds {
  std::size_t fields = max_persisted_fields;
  std::size_t tables = max_persisted_fields;
  // The steps from the root to a table by the shortest way; the root's own fields are one step.
  std::size_t depth = std::numeric_limits<std::size_t>::max();
};

// Writes the fields that the tables hold, without asking their behaviours. A function, object or
// behaviour that is not permanent is a ScriptError, which names the path that leads to it; so is
// a graph beyond the bounds, which a reader with the same bounds would refuse.
std::string persist(const Value& root, const Permanents& permanents = {},
                    const PersistBounds& bounds = {});

// The whole value, or nothing if the bytes are not one; `failure` then receives the reason.
// The bytes are refused as soon as they pass a bound, before the tables beyond it are made.
std::optional<Value> unpersist(std::string_view bytes, const Permanents& permanents = {},
                               std::string* failure = nullptr, const PersistBounds& bounds = {});

}  // namespace lanchuan
