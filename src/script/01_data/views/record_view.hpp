// The base of the typed views, through which rules and story read and write the game's records.
//
// A view refers to one record and copies nothing. A new game or a load replaces the records, so
// fetch a view where you use it and keep none across a wait.
#pragma once

#include "framework/store/records.hpp"

namespace lanchuan {

template <class View>
class RecordView {
 public:
  explicit RecordView(TableRef record) : record_(std::move(record)) {}

  static View from_value(const Value& value) { return View(value.as_table()); }
  Value to_value() const { return record_; }

  // Two views are equal when they show the same record.
  friend bool operator==(const View& a, const View& b) { return a.record_ == b.record_; }

 protected:
  using Whole = std::int64_t;

  // A field that is absent is a ScriptError unless T has room for nothing.
  template <class T>
  T get(const Value& field) const {
    return record_->get(field).template as<T>();
  }
  // For a field whose absence has a meaning.
  template <class T>
  T get_or(const Value& field, T absent) const {
    return get<std::optional<T>>(field).value_or(std::move(absent));
  }
  // An element of the list in that field, counted from 1.
  template <class T>
  std::optional<T> entry(const Value& field, Whole position) const {
    const Value list = record_->get(field);
    return list.is_nothing() ? std::nullopt : list[position].template as<std::optional<T>>();
  }
  void put(const Value& field, Value value) const { record_->set(field, std::move(value)); }

 private:
  TableRef record_;
};

}  // namespace lanchuan
