/*
 * Replaces each closed markup that holds a path by the value at the path's end. DB_EVAL finds the
 * markups from left to right and evaluate follows each path through records and tables. Inserted
 * values are not expanded again.
 */
#include "framework/text/db_eval.hpp"

#include "framework/runtime.hpp"
#include "framework/store/records.hpp"
#include "framework/text/split.hpp"

namespace lanchuan {
namespace {

constexpr std::string_view opening = "[db=";

Value field_or_element(const Value& table, const std::string& piece) {
  const Value field = table[piece];
  if (!field.is_nothing()) return field;
  const Value position = parse_number(piece);
  return position.is_nothing() ? Value() : table[position];
}

std::string evaluate(std::string_view path) {
  Value current;
  bool at_identifier = false;
  for (const std::string& piece : GF::split(path, ".")) {
    at_identifier = current.is_nothing();
    if (at_identifier) {
      current = parse_number("0x" + piece);
    } else if (current.is_number()) {
      const Value record = GF::QueryName(current);
      if (!record.is_table()) return "";
      current = record[piece];
    } else {
      current = current.is_table() ? field_or_element(current, piece) : Value();
    }
  }
  // A path that ends at its identifier names a text, so "10050001" looks up 0x10050001. A number
  // reached through a field is written out instead.
  if (at_identifier && current.is_integer()) return GF::host().texts.get(current.as_integer());
  return current.is_text() || current.is_number() ? current.to_text() : "";
}

}  // namespace

std::string DB_EVAL(std::string_view text) {
  std::string expanded;
  for (;;) {
    const std::size_t start = text.find(opening);
    const std::size_t end = text.find(']', start);
    // Without an opening, start is npos and the search from there finds no bracket either, so this
    // one test covers both cases.
    if (end == text.npos) return expanded += text;

    const std::size_t inside = start + opening.size();
    if (inside == end) {
      expanded += text.substr(0, end + 1);
    } else {
      expanded += text.substr(0, start);
      expanded += evaluate(text.substr(inside, end - inside));
    }
    text.remove_prefix(end + 1);
  }
}

}  // namespace lanchuan
