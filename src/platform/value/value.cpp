/*
 * Implements script values over a variant: building and assigning them, telling their kind,
 * reading them as C++ types, comparing them and turning them into text. The as_ functions give the
 * content or raise a ScriptError that names what was wanted and what was found. Indexing and set
 * pass through to the table referred to, and a call to the function. parse_number goes the other
 * way, from text to a number.
 */
#include "platform/value/value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "platform/value/table.hpp"

namespace lanchuan {
namespace {

[[noreturn]] void wrong_kind(std::string_view wanted, const Value& found) {
  throw ScriptError(fmt::format("expected {}, got {}", wanted, found.type_name()));
}

std::string real_to_text(double real) {
  std::string text = fmt::format("{:.14g}", real);
  // A real with only digits and a sign would read like an integer, so 3 becomes "3.0". Texts such
  // as "1e+20", "inf" and "nan" hold other characters and stay as they are.
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

template <class Number, class... Base>
std::optional<Number> read_whole_text(std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  // The number must use up the whole text: "12x" stops at the x and gives nothing, as does a
  // number too large for the type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

Value Function::operator()(Args arguments) const { return body_(arguments); }

Value::Value() noexcept = default;
Value::Value(double real) noexcept : data_(real) {}
Value::Value(const char* text) : data_(std::in_place_type<std::string>, text) {}
Value::Value(std::string_view text) : data_(std::in_place_type<std::string>, text) {}
Value::Value(std::string text) noexcept : data_(std::move(text)) {}
Value::Value(TableRef table) noexcept {
  if (table) data_ = std::move(table);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The source may live inside the table that this value is about to let go of, so take it first.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&& other) noexcept {
  // Assigning to data_ may destroy the table that holds the source, so the content has to be out
  // of it by then. This also lets a value be moved onto itself. Otherwise a source keeps its kind
  // after the move but may have lost its content, so give it a new value before reading it.
  auto taken = std::move(other.data_);
  data_ = std::move(taken);
  return *this;
}

Value::Kind Value::kind() const {
  if (const auto* held = std::get_if<std::shared_ptr<Object>>(&data_)) {
    return dynamic_cast<const Function*>(held->get()) ? Kind::function : Kind::object;
  }
  // Relies on Kind listing its first six names in the order of the variant's alternatives; a
  // change to one needs the same change to the other. The seventh alternative is split above into
  // function and object.
  return static_cast<Kind>(data_.index());
}

std::string_view Value::type_name() const {
  switch (kind()) {
    case Kind::nothing: return "nothing";
    case Kind::boolean: return "boolean";
    case Kind::integer:
    case Kind::real: return "number";
    case Kind::text: return "text";
    case Kind::table: return "table";
    default: return object()->type_name();
  }
}

std::optional<std::int64_t> Value::exact_integer() const {
  if (const auto* whole = std::get_if<std::int64_t>(&data_)) return *whole;
  const auto* real = std::get_if<double>(&data_);
  // The range is tested before the cast, which is undefined for a real that does not fit. The
  // upper bound is left out because 2^63 is one more than the largest integer. Not-a-number fails
  // both comparisons and gives nothing; 2.0 gives 2 and 2.5 nothing.
  if (!real || !(*real >= -0x1p63 && *real < 0x1p63) || std::floor(*real) != *real) return {};
  return static_cast<std::int64_t>(*real);
}

std::int64_t Value::as_integer() const {
  if (const auto whole = exact_integer()) return *whole;
  // A real that is not whole is shown by its number, since its type name would only say "number".
  if (is_real()) throw ScriptError(fmt::format("expected a whole number, got {}", to_text()));
  wrong_kind("a whole number", *this);
}

double Value::as_number() const {
  // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
  if (const auto* whole = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&data_)) return *real;
  wrong_kind("a number", *this);
}

const std::string& Value::as_text() const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  wrong_kind("a text", *this);
}

const TableRef& Value::as_table() const {
  if (const auto* table = std::get_if<TableRef>(&data_)) return *table;
  wrong_kind("a table", *this);
}

const Value Value::operator[](const Value& key) const {
  if (!is_table()) wrong_kind(fmt::format("a table to read '{}' from", key.to_text()), *this);
  return as_table()->get(key);
}

void Value::set(const Value& key, Value value) const {
  if (!is_table()) wrong_kind(fmt::format("a table to write '{}' to", key.to_text()), *this);
  as_table()->set(key, std::move(value));
}

Value Value::operator()(Args arguments) const {
  // This holds a reference of its own, so the function outlives the call even if its body
  // overwrites the value it was called through.
  if (const auto function = object<Function>()) return (*function)(arguments);
  wrong_kind("a function", *this);
}

std::string Value::to_text() const {
  switch (kind()) {
    case Kind::nothing: return "nil";
    case Kind::boolean: return is_true() ? "true" : "false";
    case Kind::integer: return std::to_string(as_integer());
    case Kind::real: return real_to_text(as_number());
    case Kind::text: return as_text();
    case Kind::table: return fmt::format("table: {}", fmt::ptr(as_table()));
    default: return fmt::format("{}: {}", type_name(), fmt::ptr(object()));
  }
}

bool operator==(const Value& a, const Value& b) {
  if (a.data_.index() == b.data_.index()) return a.data_ == b.data_;
  const auto whole = a.exact_integer();
  // Values of different kinds are equal only if both are the same whole number, as 2 and 2.0 are.
  // Comparing them as integers avoids rounding: 9007199254740993 differs from the real
  // 9007199254740992.0, though as doubles they would match.
  return whole && whole == b.exact_integer();
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.to_text(); }

Value parse_number(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Keeps out a second sign and the words "inf" and "nan".
  if (text.empty() || text.find_first_of(".0123456789") != 0) return {};

  const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
  // The size is read without its sign, because the lowest integer's size, 2^63, does not fit a
  // signed one.
  const auto size = hexadecimal ? read_whole_text<std::uint64_t>(text.substr(2), 16)
                                : read_whole_text<std::uint64_t>(text, 10);
  // The integers reach one further below zero than above it.
  const std::uint64_t largest = std::uint64_t{INT64_MAX} + (negative ? 1 : 0);
  // Negating an unsigned number wraps around, and the cast brings it back: 5 becomes 2^64 - 5 and
  // then -5. So even the lowest integer passes without a signed overflow.
  if (size && *size <= largest) return static_cast<std::int64_t>(negative ? -*size : *size);
  // Fractions, exponents and decimal integers that are too large end up here, so
  // "9223372036854775808" becomes a real. Hexadecimal is not read as a real, so one that is too
  // large gives nothing.
  if (const auto real = read_whole_text<double>(text)) return negative ? -*real : *real;
  return {};
}

Value make_function(std::function<Value(Args)> body) {
  return std::make_shared<Function>(std::move(body));
}

const Value& Args::operator[](std::size_t index) const {
  static const Value nothing;
  return index < size() ? values_[index] : nothing;
}

Args Args::up_to_first_nothing() const {
  // Without a nothing among them, the search ends at the last argument and the view covers them
  // all; (1, nothing, 3) gives (1).
  return std::span(begin(), std::ranges::find_if(values_, &Value::is_nothing));
}

}  // namespace lanchuan
