/*
 * Turns script values into JSON text and back by way of an nlohmann Json tree. For writing, an
 * Encoder walks the value recursively and keeps the tables it is inside on a stack, which exposes
 * cycles and bounds the depth. For reading, the library parses the text and decode rebuilds tables
 * from the tree. Writing reports trouble as a ScriptError, while reading turns it into an empty
 * result and a reason.
 */
#include "platform/value/json.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/value/table.hpp"

namespace lanchuan {
namespace {

using Json = nlohmann::json;

[[noreturn]] void cannot_write(const std::string& what) {
  throw ScriptError("cannot write " + what + " as JSON");
}

bool is_array(const Table::Fields& fields) {
  if (fields.empty()) return false;
  // Keys are ordered by kind first, so the two ends speak for all of them.
  const Value& first = fields.begin()->first;
  const Value& last = fields.rbegin()->first;
  if (!first.is_integer() || !last.is_integer() || first.as_integer() < 1) return false;
  // A list of arguments may have any gaps; a map by identifier must not become millions of nulls.
  constexpr std::size_t short_list = 64;
  // With keys 1 and 64 the limit is 64, so the result is an array with 62 nulls; with keys 1 and
  // 65 it is an object. Forty keys may reach 80.
  return std::cmp_less_equal(last.as_integer(), std::max(short_list, 2 * fields.size()));
}

class Encoder {
 public:
  Json encode(const Value& value) {
    switch (value.kind()) {
      case Value::Kind::nothing: return nullptr;
      case Value::Kind::boolean: return value.is_true();
      case Value::Kind::integer: return value.as_integer();
      case Value::Kind::real:
        // The library would write such a real as null without complaint, so it is refused here.
        if (!std::isfinite(value.as_number())) cannot_write(value.to_text());
        return value.as_number();
      case Value::Kind::text: return value.as_text();
      case Value::Kind::table: return encode_table(*value.as_table());
      default: cannot_write(value.to_text());
    }
  }

 private:
  Json encode_table(const Table& table) {
    // Only tables still being written are on the stack, so a table met twice side by side is
    // written twice and is no cycle.
    if (std::ranges::count(open_tables_, &table) > 0) cannot_write("a table that holds itself");
    if (open_tables_.size() == max_json_depth) cannot_write("tables nested so deeply");
    open_tables_.push_back(&table);
    Json json = is_array(table.fields()) ? encode_array(table) : encode_object(table);
    open_tables_.pop_back();
    return json;
  }

  Json encode_array(const Table& table) {
    Json array = Json::array();
    for (const auto& [key, value] : table.fields()) {
      // Indexing past the end makes the library fill the gap with nulls, so keys 1 and 3 give
      // three elements.
      array[static_cast<std::size_t>(key.as_integer() - 1)] = encode(value);
    }
    return array;
  }

  Json encode_object(const Table& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table.fields()) {
      const std::string name = key.to_text();
      if (!key.is_text() && !key.is_number()) cannot_write("the key " + name);
      // Different keys can read alike, and the later one would silently replace the earlier.
      if (object.contains(name)) cannot_write("two keys that read " + name);
      object[name] = encode(value);
    }
    return object;
  }

  std::vector<const Table*> open_tables_;
};

Value decode(const Json& json, std::size_t depth) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number()) {
    // An unsigned number above the signed 64-bit range, such as 9223372036854775808, becomes a
    // real.
    const bool is_whole = json.is_number_unsigned()
                              ? std::in_range<std::int64_t>(json.get<std::uint64_t>())
                              : json.is_number_integer();
    return is_whole ? Value(json.get<std::int64_t>()) : Value(json.get<double>());
  }

  // The check comes after the plain values, so these may still lie inside the deepest table
  // allowed.
  if (depth == max_json_depth) throw ScriptError("the JSON text is nested too deeply");
  TableRef table = Table::make();
  std::int64_t position = 0;
  for (auto member = json.begin(); member != json.end(); ++member) {
    // The position advances over nulls too, so [7,null,9] fills keys 1 and 3. Only an object's
    // iterator has a key().
    const Value key = json.is_array() ? Value(++position) : Value(member.key());
    table->raw_set(key, decode(*member, depth + 1));
  }
  return table;
}

}  // namespace

std::string to_json(const Value& value) {
  try {
    return Encoder().encode(value).dump();
  } catch (const Json::type_error&) {
    // The library raises this while dumping; a ScriptError from the encoder passes through
    // untouched.
    cannot_write("text that is not UTF-8");
  }
}

std::optional<Value> from_json(std::string_view text) {
  std::string ignored;
  return from_json(text, ignored);
}

std::optional<Value> from_json(std::string_view text, std::string& failure) {
  // The parser would take a zero byte for the end and pass over whatever follows it.
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
    failure = fmt::format("a zero byte at byte {}", zero + 1);
    return std::nullopt;
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    failure = fmt::format("not JSON text at byte {}", error.byte);
    return std::nullopt;
  } catch (const Json::exception&) {
    // This must follow the parse_error handler, whose type derives from this one. A number such as
    // 1e999 ends here.
    failure = "a number that no real can hold";
    return std::nullopt;
  }
  try {
    // The text null gives an optional that holds nothing, which differs from the empty optional of
    // a failure.
    return std::make_optional(decode(json, 0));
  } catch (const ScriptError&) {
    failure = fmt::format("tables nested more than {} deep", max_json_depth);
    return std::nullopt;
  }
}

}  // namespace lanchuan
