/*
 * Names and recognises the rows of option lists, and limits and escapes what is typed into input
 * fields.
 */
#include "script/03_ui_component/rows_and_fields.hpp"

#include <utility>

#include "framework/gf.hpp"
#include "framework/text/utf8.hpp"

namespace lanchuan {
namespace {

constexpr std::string_view row_prefix = "选项_";

}  // namespace

std::string option_row_name(std::size_t position) {
  return std::string(row_prefix) + std::to_string(position);
}

std::optional<int> option_position(const Node& node) {
  if (!node.name().starts_with(row_prefix)) return std::nullopt;
  return parse_number(node.name().substr(row_prefix.size())).as<std::optional<int>>();
}

void keep_within(Node& field, int characters) {
  // Text within the limit is not set again, which matters to callers that run this on every
  // update.
  if (std::cmp_greater(GF::getStrLen(field.text()), characters)) {
    field.set_text(std::string(GF::utf8sub(field.text(), 1, characters)));
  }
}

std::string typed_text(const Node& field) {
  std::string text;
  // Going byte by byte is sound in UTF-8, where no byte of a multi-byte character equals an ASCII
  // bracket.
  for (const char byte : field.text()) {
    text += byte == '[' ? "［" : byte == ']' ? "］" : std::string(1, byte);
  }
  return text;
}

}  // namespace lanchuan
