/*
 * Turns UTF-8 into code points and back, and reads line breaks and style codes out of the result.
 * read_markup decodes the whole text first and matches its brackets on code points, so malformed
 * bytes have already been replaced by then. It carries the last style it read along and copies it
 * into the characters that follow.
 */
#include "platform/text/markup.hpp"

#include <bit>

namespace lanchuan {
namespace {

constexpr char32_t replacement_character = 0xfffd;

constexpr int encoded_length(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Nothing unless the text starts with a whole, well-formed character.
std::optional<char32_t> first_character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead;
  const int length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > std::ssize(text)) return std::nullopt;
  // The shift binds tighter than the mask. For a lead byte of 0xe5 the length is 3, the mask is
  // 0x0f, and 5 remains.
  char32_t code = lead & 0x7f >> length;
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xc0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // Comparing lengths refuses overlong forms: 0xc0 0x80 gives code 0, which needs one byte and not
  // two.
  if (surrogate || code > 0x10ffff || encoded_length(code) != length) return std::nullopt;
  return code;
}

std::optional<int> leading_style_code(std::u32string_view codes) {
  const auto is_digit = [](char32_t code) { return code >= '0' && code <= '9'; };
  if (codes.size() < 4 || codes[0] != '[' || codes[3] != ']') return std::nullopt;
  if (!is_digit(codes[1]) || !is_digit(codes[2])) return std::nullopt;
  return (codes[1] - '0') * 10 + (codes[2] - '0');
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const std::optional<char32_t> code = first_character(text);
    codes += code.value_or(replacement_character);
    // After a failure only one byte goes, so a good character right behind a bad byte is still
    // found.
    text.remove_prefix(code ? encoded_length(*code) : 1);
  }
  return codes;
}

std::string encode_utf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    const int length = encoded_length(code);
    // The low byte gets as many leading ones as there are bytes, and the cast drops the rest: for
    // 3 bytes, 0x1fe0 becomes 0xe0.
    const char32_t lead_bits = length == 1 ? 0 : 0xff00 >> length;
    text += static_cast<char>(lead_bits | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) {
      text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
    }
  }
  return text;
}

std::vector<Character> read_markup(std::string_view text) {
  constexpr std::size_t code_length = 4;
  const std::u32string codes = decode_utf8(text);
  std::vector<Character> characters;
  characters.reserve(codes.size());
  std::optional<int> style;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (rest.starts_with(U"[br]")) {
      characters.push_back({line_break, style});
      rest.remove_prefix(code_length);
    } else if (const std::optional<int> number = leading_style_code(rest)) {
      // The code itself adds no character; it only changes what the next ones are given.
      style = number;
      rest.remove_prefix(code_length);
    } else {
      if (rest[0] == line_break || !is_control(rest[0])) characters.push_back({rest[0], style});
      rest.remove_prefix(1);
    }
  }
  return characters;
}

}  // namespace lanchuan
