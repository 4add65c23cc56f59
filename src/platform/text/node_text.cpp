// Setting and typing out. What only a field does is in node_text_field.cpp.
#include "platform/text/node_text.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"
#include "platform/text/fonts.hpp"

namespace lanchuan {
namespace {

// A style that nobody registered gives way to the node's own, and that to white.
TextStyle style_of(const Character& character, const TextFormat& format, const Fonts& fonts) {
  if (const auto style = fonts.style(character.style.value_or(format.style))) return *style;
  return fonts.style(format.style).value_or(TextStyle{.color = no_tint});
}

}  // namespace

NodeText::NodeText(Node& node) : node_(node) {}

NodeText::NodeText(Node& node, const NodeText& original)
    : node_(node), text_(original.text_), format_(original.format_), dlgspeed_(original.dlgspeed_) {
  // The caret, focus, composition, layout and typing progress are not taken over. The new editor
  // is empty with its caret at the end, so replace() leaves the caret behind the last character.
  if (editable()) editor_.replace(text_);
}

void NodeText::set_text(std::string text) {
  const bool types = dlgspeed_ > 0 && !editable();
  if (text != text_) {
    text_ = std::move(text);
    if (editable()) editor_.replace(text_);
    content_changed();
  }
  // Runs even if the text is the same, so assigning it again types it out again. It has to follow
  // content_changed(), because typed_length() must measure the new text.
  set_dlgword(types ? typed_length() : 0);
}

void NodeText::set_textid(std::int64_t number) {
  set_text(node_.engine().host().texts.get(number));
}

void NodeText::set_format(const TextFormat& format) {
  if (format == format_) return;
  if (format.readOnly != format_.readOnly) {
    // Changing to or from a field starts with a fresh editor, which drops any composition and puts
    // the caret at the end, and shows the whole text at once.
    editor_ = {};
    editor_.replace(text_);
    untyped_ = 0;
  }
  format_ = format;
  content_changed();
}

void NodeText::content_changed() {
  // Dropped first, so that a size asked for from here on is measured from the new content.
  layout_.reset();
  node_.follow_content();
  node_.engine().looks_changed(node_);
}

std::vector<Character> NodeText::characters() const {
  if (!editable()) return read_markup(text_);
  std::vector<Character> literal;
  for (const char32_t code : editor_.shown()) literal.push_back({code});
  return literal;
}

const TextLayout& NodeText::layout() const {
  const Autosize mode = node_.autosize();
  const bool box_follows = mode == Autosize::width || mode == Autosize::both;
  // A box that takes its width from the text cannot also wrap the text at that width. One that
  // takes only its height from the text wraps even if the format does not ask for it.
  const bool wraps = (format_.wrap || mode == Autosize::height) && !box_follows && !editable();
  const std::optional<double> room = wraps ? std::optional(node_.width()) : std::nullopt;
  // Nobody has to report a new node width: it is noticed here by comparing it with the width last
  // used. Text that does not wrap has no room to compare and keeps its layout.
  if (!layout_ || room != wrapped_at_) {
    layout_ = lay_out(characters(), format_, room);
    wrapped_at_ = room;
  }
  return *layout_;
}

Size NodeText::content_size() const { return layout().size; }

double NodeText::width_on_one_line() const {
  return lay_out(characters(), format_, std::nullopt).size.width;
}

double NodeText::height_wrapped_at(double width) const {
  return lay_out(characters(), format_, width).size.height;
}

int NodeText::typed_length() const {
  int length = 0;
  // Breaks and the blanks that lines were wrapped at lie outside the lines and are not counted.
  // glyphs() walks the same ranges, so the two counts agree.
  for (const TextLayout::Line& line : layout().lines) length += line.end - line.begin;
  return length;
}

void NodeText::set_dlgspeed(double milliseconds) {
  dlgspeed_ = milliseconds > 0 ? milliseconds : 0;
  if (dlgspeed_ == 0) set_dlgword(0);
}

void NodeText::set_dlgword(int remaining) {
  // Only a speed above 0 lets characters remain, and advance() depends on that when it divides by
  // the speed.
  remaining = remaining > 0 && dlgspeed_ > 0 ? std::min(remaining, typed_length()) : 0;
  last_typed_at_ = node_.engine().time();
  if (std::exchange(untyped_, remaining) != remaining) node_.engine().looks_changed(node_);
}

void NodeText::advance() {
  if (focused_) blink();
  if (untyped_ == 0) return;
  // Only whole steps are taken, and the remainder counts towards the next. At 40 ms for each
  // character, 100 ms types two and moves last_typed_at_ on by 80, which leaves 20.
  const double due = std::floor((node_.engine().time() - last_typed_at_) / dlgspeed_);
  if (due < 1) return;
  untyped_ -= static_cast<int>(std::min<double>(due, untyped_));
  last_typed_at_ += due * dlgspeed_;
  node_.engine().looks_changed(node_);
}

NodeText::Run NodeText::run_of(std::size_t line) const {
  const TextLayout& whole = layout();
  const TextLayout::Line shown = editable() ? scrolled_into_view() : whole.lines[line];
  const Size box = node_.size();
  const Point before = spare_room_before(format_.align);
  const double spare = box.width - shown.width;
  double left = spare * before.x + format_.alignOffset;
  // In this order a line that fills the field, with nothing or slightly less to spare, starts at
  // 0.
  if (editable()) left = std::max(0.0, std::min(left, spare));
  // Heights grow upwards. With a box 100 high, a text 40 high and half of the room before it, the
  // top is at 70. Each line height includes lineSpace, half of which goes above the cells.
  const double top = box.height - (box.height - whole.size.height) * before.y;
  return {
      shown.begin, shown.end, {left, top - line * line_height(format_) - format_.lineSpace / 2}};
}

std::vector<PlacedGlyph> NodeText::glyphs() const {
  const TextLayout& whole = layout();
  const double size = pixel_size_of(format_.font);
  std::vector<PlacedGlyph> placed;
  // One count runs through all the lines, and blanks use it up too, so typing pauses at them
  // although they are not drawn.
  int typed = typed_length() - untyped_;
  for (std::size_t line = 0; line < whole.lines.size(); ++line) {
    const Run run = run_of(line);
    Point pen{run.corner.x, run.corner.y - size * em_above_baseline};
    for (std::size_t i = run.begin; i < run.end && typed > 0; ++i, --typed) {
      const Character& character = whole.characters[i];
      if (character.code != ' ' && character.code != U'　') {
        const TextStyle style = style_of(character, format_, node_.engine().fonts());
        placed.push_back({character.code, slot_of(format_.font), pen, size, style.color,
                          style.shadowColor, style.outlineThick});
      }
      pen.x += cell_width(character.code, format_) + format_.wordSpace;
    }
  }
  return placed;
}

// An empty Character has no style, so this gives the colour of the node's own.
Color NodeText::own_color() const { return style_of({}, format_, node_.engine().fonts()).color; }

}  // namespace lanchuan
