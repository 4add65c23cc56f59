/*
 * Scans peer text byte by byte, either dropping control characters or refusing a text that holds
 * one.
 */
#include "platform/net/peer_text.hpp"

#include <algorithm>

namespace lanchuan::net {
namespace {

// Needs the unsigned type: as a signed char, a UTF-8 byte such as 0xC3 would be negative and count
// as a control.
bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

}  // namespace

std::string printable(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (is_control(byte)) continue;
    // U+0080 to U+009F, which some terminals obey as they do ESC.
    if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // Drops the second byte too: C2 9B goes whole, while C2 A9 is kept.
      ++i;
      continue;
    }
    kept += text[i];
  }
  return kept;
}

bool fits_a_request_line(std::string_view text) {
  return std::ranges::none_of(
      text, [](char c) { return c == ' ' || is_control(static_cast<unsigned char>(c)); });
}

}  // namespace lanchuan::net
