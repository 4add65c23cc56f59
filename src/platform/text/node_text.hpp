// The text of a text node: its markup, how it is set, and the typewriter that types it out.
//
// "[br]" breaks the line, and a bracketed two-digit number such as "[03]" switches to that style.
#pragma once

#include <string>

#include "platform/node/node.hpp"

namespace lanchuan {

// 6 in the top four bits, then the face's slot, the size in pixels (a byte) and 16 bits of flags.
enum class Font : std::uint32_t {};

constexpr Font font_word(int slot, int size) {
  return static_cast<Font>(0x60000000 | slot << 24 | size << 16);
}

struct TextFormat {
  Font font = font_word(0, 18);
  int style = 1;
  Align align = Align::centre;
  bool wrap = false;
  double wordSpace = 0;    // between characters
  double lineSpace = 0;    // between lines
  double alignOffset = 0;  // moves the text to the right
  bool readOnly = true;    // false makes it a field that the player can type into
};

class NodeText {
 public:
  explicit NodeText(Node& node);
  NodeText(Node& node, const NodeText& original);

  const std::string& text() const;
  void set_text(std::string text);
  // Shows the platform's text of that number.
  void set_textid(std::int64_t number);

  const TextFormat& format() const;
  void set_format(const TextFormat& format);

  // The room that the whole text takes as the node sets it, in the node's own units.
  Size content_size() const;
  // Its width with no wrapping, and its height if wrapped at the given width.
  double width_on_one_line() const;
  double height_wrapped_at(double width) const;

  // The typewriter. With a speed above 0, in milliseconds for each character, a text that is
  // assigned is typed out. `dlgword` is not 0 while characters remain; writing 0 shows them all.
  double dlgspeed() const;
  void set_dlgspeed(double milliseconds);
  int dlgword() const;
  void set_dlgword(int remaining);

  // Moves the typewriter and the caret on to the present game time.
  void advance();
};

}  // namespace lanchuan
