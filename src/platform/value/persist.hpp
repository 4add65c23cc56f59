// Turns a graph of script values into bytes and back.
//
// A table reached by two paths is written once and comes back as one table. Cycles, tables as keys
// and any depth of nesting are allowed. What belongs to the running game and not to the data, such
// as functions and behaviours, is written as the key under which it is permanent.
#pragma once

#include <cstddef>
#include <initializer_list>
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

// Writes the fields that the tables hold, without asking their behaviours. A function, object or
// behaviour that is not permanent is a ScriptError, which names the path that leads to it.
std::string persist(const Value& root, const Permanents& permanents = {});

// The whole value, or nothing if the bytes are not one; `failure` then receives the reason.
std::optional<Value> unpersist(std::string_view bytes, const Permanents& permanents = {},
                               std::string* failure = nullptr);

}  // namespace lanchuan
