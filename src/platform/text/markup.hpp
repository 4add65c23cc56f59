// From the bytes of a text to the characters that it shows.
//
// "[br]" breaks the line, and a bracketed two-digit number such as "[03]" switches to that style.
// Any other bracket is just a bracket.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanchuan {

inline constexpr char32_t line_break = U'\n';

struct Character {
  char32_t code = 0;
  std::optional<int> style;  // nothing before the first style code
};

// Bytes that are not UTF-8 become U+FFFD, one for each.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view codes);

constexpr bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); }
// A single-byte character takes half the room of any other.
constexpr bool is_half_width(char32_t code) { return code < 0x80; }

// A newline is a `line_break` too. Other control characters are dropped.
std::vector<Character> read_markup(std::string_view text);

}  // namespace lanchuan
