/*
 * Walks a text by taking one character at a time off the front of a view; counting, cutting and
 * the blank test all rest on that step.
 */
#include "framework/text/utf8.hpp"

#include <algorithm>
#include <bit>

namespace lanchuan {

std::string_view take_character(std::string_view& text) {
  if (text.empty()) return {};
  const std::string_view character = text.substr(0, GF::char_size(text.front()));
  text.remove_prefix(character.size());
  return character;
}

bool blank(std::string_view text) {
  for (std::string_view character; !(character = take_character(text)).empty();) {
    if (character != " " && character != "\t" && character != "\u3000") return false;
  }
  return true;
}

namespace GF {

// The leading one bits give the length: 0xE4 is 11100100, so 3. ASCII has none, and the lower
// limit of 1 keeps every walk moving.
int char_size(unsigned char lead) { return std::clamp(std::countl_one(lead), 1, 6); }

std::int64_t getStrLen(std::string_view text) {
  std::int64_t count = 0;
  while (!take_character(text).empty()) ++count;
  return count;
}

std::string utf8sub(std::string_view text, std::int64_t start, std::int64_t len) {
  for (; start > 1 && !text.empty(); --start) take_character(text);
  std::string taken;
  for (; len > 0 && !text.empty(); --len) taken += take_character(text);
  return taken;
}

}  // namespace GF
}  // namespace lanchuan
