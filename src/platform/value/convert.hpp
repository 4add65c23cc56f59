// How C++ types cross the seam to script values and back: `Value(typed)` and `value.as<T>()`.
//
//   bool                     any value, by its truth
//   integers, double, texts  only a value of that kind; anything else is a ScriptError
//   std::optional<T>         nothing, or a T
//   std::vector<T>           a list; nothing reads as an empty one
//   references               nothing is the null reference
//   an enumeration           its number, or its name where a `names_of(E)` lists the names in order
//   any other class          by its own `Value to_value() const` and `static T from_value(Value)`
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/value/table.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

template <>
struct Convert<Value> {
  static Value from(const Value& value) { return value; }
};

template <std::integral T>
struct Convert<T> {
  static T from(const Value& value) {
    if constexpr (std::same_as<T, bool>) {
      return value.is_true();
    } else {
      const std::int64_t whole = value.as_integer();
      if (!std::in_range<T>(whole)) throw ScriptError(value.to_text() + " is out of range");
      return static_cast<T>(whole);
    }
  }
};

template <>
struct Convert<double> {
  static double from(const Value& value) { return value.as_number(); }
};

template <>
struct Convert<std::string> {
  static std::string from(const Value& value) { return value.as_text(); }
};

// Good only for as long as the value is, as a parameter is during its call.
template <>
struct Convert<std::string_view> {
  static std::string_view from(const Value& value) { return value.as_text(); }
};

template <>
struct Convert<TableRef> {
  static TableRef from(const Value& value) {
    return value.is_nothing() ? nullptr : value.as_table();
  }
};

template <std::derived_from<Object> T>
struct Convert<std::shared_ptr<T>> {
  static std::shared_ptr<T> from(const Value& value) {
    auto object = value.object<T>();
    if (!object && !value.is_nothing()) throw ScriptError("unexpected " + value.to_text());
    return object;
  }
};

template <NotValue T>
struct Convert<std::optional<T>> {
  static Value to(const std::optional<T>& typed) { return typed ? Value(*typed) : Value(); }
  static std::optional<T> from(const Value& value) {
    if (value.is_nothing()) return std::nullopt;
    return value.as<T>();
  }
};

template <NotValue T>
struct Convert<std::vector<T>> {
  static Value to(const std::vector<T>& typed) {
    return make_list(ValueList(typed.begin(), typed.end()));
  }
  static std::vector<T> from(const Value& value) {
    std::vector<T> typed;
    if (value.is_nothing()) return typed;
    for (const Value& element : value.as_table()->elements()) typed.push_back(element.as<T>());
    return typed;
  }
};

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <class E>
concept NamedEnumeration = Enumeration<E> && requires(E member) {
  names_of(member);
};

template <NamedEnumeration E>
constexpr std::string_view name_of(E member) {
  return names_of(member)[static_cast<std::size_t>(member)];
}

template <NamedEnumeration E>
constexpr std::optional<E> member_named(std::string_view name) {
  const auto names = names_of(E{});
  const auto found = std::find(std::begin(names), std::end(names), name);
  if (found == std::end(names)) return std::nullopt;
  return static_cast<E>(found - std::begin(names));
}

template <Enumeration E>
struct Convert<E> {
  static Value to(E member) {
    if constexpr (NamedEnumeration<E>) {
      return name_of(member);
    } else {
      return static_cast<std::int64_t>(member);
    }
  }
  static E from(const Value& value) {
    if constexpr (NamedEnumeration<E>) {
      if (const auto member = member_named<E>(value.as_text())) return *member;
      if constexpr (requires { member_for_other_words(E{}); }) {
        return member_for_other_words(E{});
      } else {
        throw ScriptError("'" + value.as_text() + "' is not one of the expected words");
      }
    } else {
      return static_cast<E>(value.as<std::underlying_type_t<E>>());
    }
  }
};

template <ConvertsItself T>
struct Convert<T> {
  static Value to(const T& typed) { return typed.to_value(); }
  static T from(const Value& value) { return T::from_value(value); }
};

}  // namespace lanchuan
