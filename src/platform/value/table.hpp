// Tables: the one container of script values, serving as record and as list (counted from 1).
//
// A table holds no field whose value is nothing; writing nothing removes the field. Its own order
// is that of its keys: booleans, integers, reals, texts by their bytes, then references.
#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "platform/value/value.hpp"

namespace lanchuan {

// What a table does about fields that it does not hold.
class Behaviour : public Object {
 public:
  std::string_view type_name() const override { return "behaviour"; }
  virtual Value read_missing(Table& table, const Value& key) const = 0;
  virtual void write_missing(Table& table, const Value& key, Value value) const = 0;
  // By default, the elements from 1 up to the first that reads as nothing.
  virtual std::int64_t length(Table& table) const;
};

struct KeyOrder {
  bool operator()(const Value& a, const Value& b) const;
};

class Table : public std::enable_shared_from_this<Table> {
  struct Private {};

 public:
  using Fields = std::map<Value, Value, KeyOrder>;

  static TableRef make();
  explicit Table(Private);
  Table(const Table&) = delete;
  ~Table();

  // Reading and writing as the game does: a field that is not held goes to the behaviour.
  Value get(const Value& key);
  void set(const Value& key, Value value);
  std::int64_t length();
  void append(Value value) { set(length() + 1, std::move(value)); }
  ValueList elements();

  // The fields that the table holds, whatever its behaviour. A whole real key is its integer;
  // writing under nothing or not-a-number is a ScriptError.
  const Value& raw_get(const Value& key) const;
  void raw_set(const Value& key, Value value);
  bool holds(const Value& key) const { return !raw_get(key).is_nothing(); }
  std::int64_t raw_length() const;
  const Fields& fields() const { return fields_; }

  const std::shared_ptr<Behaviour>& behaviour() const { return behaviour_; }
  void set_behaviour(std::shared_ptr<Behaviour> behaviour) { behaviour_ = std::move(behaviour); }

  // Drops every field and the behaviour.
  void clear();

  // Reference counts free every table but those in a cycle. This frees the cycles that nothing
  // outside them refers to, and answers how many tables they held.
  static std::size_t collect_cycles();

 private:
  Fields fields_;
  std::shared_ptr<Behaviour> behaviour_;

  // The chain of this thread's tables, and the collector's count of references from outside them.
  Table* previous_ = nullptr;
  Table* next_ = nullptr;
  long outside_references_ = 0;
};

// A list of the values; one that is nothing leaves its place empty.
TableRef make_list(Args values = {});
TableRef make_record(std::initializer_list<std::pair<Value, Value>> fields);

}  // namespace lanchuan
