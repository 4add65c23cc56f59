// The text of a text node: how it is set in the node's box, the typewriter that types it out, and
// the editing of a field. Its markup is in markup.hpp.
#pragma once

#include <string>

#include "platform/node/node.hpp"
#include "platform/text/line_editor.hpp"
#include "platform/text/text_format.hpp"
#include "platform/text/text_layout.hpp"

namespace lanchuan {

// Lengths are in the node's own frame. `Fonts::bitmap` gives its picture.
struct PlacedGlyph {
  char32_t code = 0;
  int face = 0;
  Point pen;  // the left end of its cell, on the baseline
  double size = 0;
  Color color = 0;
  Color shadowColor = 0;  // of the shadow and of the outline
  double outline = 0;
};

// A solid rectangle in the node's own frame.
struct TextMark {
  Edges box;
  Color color = 0;
};

class NodeText {
 public:
  explicit NodeText(Node& node);
  NodeText(Node& node, const NodeText& original);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // Shows the platform's text of that number.
  void set_textid(std::int64_t number);

  const TextFormat& format() const { return format_; }
  void set_format(const TextFormat& format);

  // The room that the whole text takes as the node sets it, in the node's own units.
  Size content_size() const;
  // Its width with no wrapping, and its height if wrapped at the given width.
  double width_on_one_line() const;
  double height_wrapped_at(double width) const;

  // The typewriter. With a speed above 0, in milliseconds for each character, a text that is
  // assigned is typed out. `dlgword` is not 0 while characters remain; writing 0 shows them all.
  double dlgspeed() const { return dlgspeed_; }
  void set_dlgspeed(double milliseconds);
  int dlgword() const { return untyped_; }
  void set_dlgword(int remaining);

  // Moves the typewriter and the caret on to the present game time.
  void advance();

  // --- What there is to draw now. None of it needs clipping.

  // Without the blanks.
  std::vector<PlacedGlyph> glyphs() const;
  // The caret while its blink is on, and the line under a composition.
  std::vector<TextMark> marks() const;

  // --- A field shows its text on one line, markup and all. Other texts ignore these calls.

  bool editable() const { return !format_.readOnly; }
  bool focused() const { return focused_; }
  // Losing the focus drops the composition.
  void set_focused(bool focused);
  // At the gap nearest to a point of the node's own frame.
  void place_caret(Point point);
  void insert(std::string_view text);
  void edit(Edit edit);
  // What the input method is composing, shown at the caret and no part of `text`. The empty text
  // ends it. The cursor counts characters, and is at the end if not given.
  void set_composition(std::string_view text, std::size_t cursor = std::string::npos);
  bool composing() const { return editor_.composition_length() > 0; }
  // In the node's own frame, whether it blinks on or off: where the candidate window belongs.
  Edges caret_box() const;

 private:
  std::vector<Character> characters() const;
  const TextLayout& layout() const;
  int typed_length() const;
  void content_changed();
  void caret_moved();
  void blink();
  Color own_color() const;

  // The part of a line that shows, and the top left corner of its first cell.
  struct Run {
    std::size_t begin = 0, end = 0;
    Point corner;
  };
  Run run_of(std::size_t line) const;
  TextLayout::Line scrolled_into_view() const;
  double gap_position(const Run& run, std::size_t index) const;

  Node& node_;
  std::string text_;
  TextFormat format_;
  mutable std::optional<TextLayout> layout_;
  mutable std::optional<double> wrapped_at_;

  double dlgspeed_ = 0;
  int untyped_ = 0;
  double last_typed_at_ = 0;

  LineEditor editor_;
  mutable std::size_t first_shown_ = 0;
  bool focused_ = false, caret_lit_ = false;
  double blinking_since_ = 0;
};

}  // namespace lanchuan
