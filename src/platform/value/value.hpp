// Script values, for what is truly dynamic: event arguments, call specs, records and saves.
//
// A value is nothing, a boolean, an integer, a real, a text, or a reference to a table, a function
// or an engine object. Only nothing and false are untrue. Integers and reals stay apart, but
// compare by their number. Values belong to the thread that made them.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/value/script_error.hpp"

namespace lanchuan {

class Args;
class Table;
class Value;
using TableRef = std::shared_ptr<Table>;
using ValueList = std::vector<Value>;

// Anything of the engine's that a value can refer to: a node, a component, a coroutine.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  virtual std::string_view type_name() const = 0;
};

class Function final : public Object {
 public:
  explicit Function(std::function<Value(Args)> body) : body_(std::move(body)) {}
  std::string_view type_name() const override { return "function"; }
  Value operator()(Args arguments) const;

 private:
  std::function<Value(Args)> body_;
};

// How a C++ type becomes a value (`to`) and is read back (`from`); see convert.hpp.
template <class T>
struct Convert;

template <class T>
concept NotValue = !std::same_as<T, Value>;
template <class T>
concept ConvertsItself = requires(const T& typed) {
  typed.to_value();
};

template <class T>
inline constexpr bool converts_to_value = std::is_enum_v<T> || ConvertsItself<T>;
template <NotValue T>
inline constexpr bool converts_to_value<std::optional<T>> = true;
template <NotValue T>
inline constexpr bool converts_to_value<std::vector<T>> = true;

template <class T>
concept ConvertsToValue = converts_to_value<T>;

class Value {
 public:
  enum class Kind { nothing, boolean, integer, real, text, table, function, object };

  Value() noexcept;
  Value(std::nullopt_t) noexcept : Value() {}
  Value(std::nullptr_t) noexcept : Value() {}
  template <std::integral T>
  Value(T whole) noexcept {
    if constexpr (std::same_as<T, bool>) {
      data_.emplace<bool>(whole);
    } else {
      data_.emplace<std::int64_t>(static_cast<std::int64_t>(whole));
    }
  }
  Value(double real) noexcept;
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text) noexcept;
  // An empty reference becomes nothing.
  Value(TableRef table) noexcept;
  template <std::derived_from<Object> T>
  Value(std::shared_ptr<T> object) noexcept {
    if (object) data_.emplace<std::shared_ptr<Object>>(std::move(object));
  }
  template <ConvertsToValue T>
  Value(const T& typed) : Value(Convert<T>::to(typed)) {}

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind kind() const;
  // "nothing", "boolean", "number", "text", "table", "function" or the object's own type name.
  std::string_view type_name() const;

  bool is_nothing() const { return std::holds_alternative<std::monostate>(data_); }
  bool is_boolean() const { return std::holds_alternative<bool>(data_); }
  bool is_integer() const { return std::holds_alternative<std::int64_t>(data_); }
  bool is_real() const { return std::holds_alternative<double>(data_); }
  bool is_number() const { return is_integer() || is_real(); }
  bool is_text() const { return std::holds_alternative<std::string>(data_); }
  bool is_table() const { return std::holds_alternative<TableRef>(data_); }
  bool is_function() const { return kind() == Kind::function; }
  bool is_true() const { return is_boolean() ? std::get<bool>(data_) : !is_nothing(); }

  // Each raises a ScriptError for a value of another kind. A whole real passes as an integer.
  std::int64_t as_integer() const;
  double as_number() const;
  const std::string& as_text() const;
  const TableRef& as_table() const;

  // The number as an integer if it is exactly one, else nothing.
  std::optional<std::int64_t> exact_integer() const;

  // The object or function referred to if it is a T, else null.
  template <std::derived_from<Object> T = Object>
  std::shared_ptr<T> object() const {
    const auto* held = std::get_if<std::shared_ptr<Object>>(&data_);
    return held ? std::dynamic_pointer_cast<T>(*held) : nullptr;
  }

  // The value as a C++ type, by the rules of convert.hpp.
  template <class T>
  T as() const {
    return Convert<T>::from(*this);
  }

  // Fields of a table, through its behaviour. The result is const so that `v["x"] = 1`, which
  // could only write to a temporary, does not compile.
  const Value operator[](const Value& key) const;
  void set(const Value& key, Value value) const;

  // Calls a function value.
  Value operator()(Args arguments) const;

  // "nil", "true", "12", "2.5", "3.0", the text itself, or "table: 0x…".
  std::string to_text() const;

  // Tables, functions and objects are equal only to themselves.
  friend bool operator==(const Value& a, const Value& b);

 private:
  friend struct KeyOrder;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, TableRef,
               std::shared_ptr<Object>>
      data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

// The number that a text spells, in decimal or as "0x…", with blanks around it; else nothing.
Value parse_number(std::string_view text);

Value make_function(std::function<Value(Args)> body);

// A view of a call's arguments, counted from 0. Beyond the last one they read as nothing.
class Args {
 public:
  Args() = default;
  Args(std::span<const Value> values) : values_(values) {}
  Args(const ValueList& values) : values_(values) {}
  // Only for passing on at once: the braces' values end with the statement.
  Args(std::initializer_list<Value> values) : values_(values.begin(), values.size()) {}

  const Value& operator[](std::size_t index) const;
  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

  Args from(std::size_t first) const { return values_.subspan(first < size() ? first : size()); }
  Args up_to_first_nothing() const;
  ValueList copy() const { return {begin(), end()}; }

 private:
  std::span<const Value> values_;
};

}  // namespace lanchuan
