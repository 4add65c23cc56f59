/*
 * Cuts a text either at a whole separator string or at any character of a set, copying the pieces
 * out.
 */
#include "framework/text/split.hpp"

#include "framework/text/utf8.hpp"

namespace lanchuan::GF {

std::vector<std::string> string_split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at once and never shorten the text, so it yields the text
  // whole.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces(1);
  while (!text.empty()) {
    const std::string_view character = take_character(text);
    if (separators.find(character) == separators.npos) {
      pieces.back() += character;
    } else {
      pieces.emplace_back();
    }
  }
  // Adjacent separators leave empty pieces behind, which go here.
  std::erase(pieces, "");
  return pieces;
}

}  // namespace lanchuan::GF
