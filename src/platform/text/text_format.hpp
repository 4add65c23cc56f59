// How a text node sets its text.
#pragma once

#include "platform/node/geometry.hpp"

namespace lanchuan {

// 6 in the top four bits, then the face's slot, the size in pixels (a byte) and 16 bits of flags.
enum class Font : std::uint32_t {};

constexpr Font font_word(int slot, int size) {
  return static_cast<Font>(0x60000000 | slot << 24 | size << 16);
}
constexpr int slot_of(Font font) { return static_cast<std::uint32_t>(font) >> 24 & 0xf; }
constexpr int pixel_size_of(Font font) { return static_cast<std::uint32_t>(font) >> 16 & 0xff; }

struct TextFormat {
  Font font = font_word(0, 18);
  int style = 1;
  Align align = Align::centre;
  bool wrap = false;
  double wordSpace = 0;    // between characters
  double lineSpace = 0;    // between lines
  double alignOffset = 0;  // moves the text to the right
  bool readOnly = true;    // false makes it a field that the player can type into
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace lanchuan
