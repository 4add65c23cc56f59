// A text node as a field: its focus, its caret and its scrolling.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"
#include "platform/text/node_text.hpp"

namespace lanchuan {
namespace {

// The caret is lit for this long and then dark for as long.
constexpr double blink_milliseconds = 530;

// Of the caret and of the line under a composition.
double stroke_width(const TextFormat& format) {
  return std::max(1.0, pixel_size_of(format.font) / 20.0);
}

}  // namespace

void NodeText::set_focused(bool focused) {
  focused = focused && editable();
  if (std::exchange(focused_, focused) == focused) return;
  // Has to come before caret_moved(), which discards the layout that still contains the
  // composition.
  editor_.compose({}, 0);
  caret_moved();
}

void NodeText::place_caret(Point point) {
  // With no composition the laid out characters are just the editor's text, so an index into the
  // run is also a caret index.
  if (!editable() || composing()) return;
  const Run run = run_of(0);
  std::size_t index = run.begin;
  const auto middle_of_cell = [&] {
    // In a cell from 0 to 20, a point at 8 leaves the caret before the character and one at 12
    // takes it past.
    return (gap_position(run, index) + gap_position(run, index + 1)) / 2;
  };
  while (index < run.end && point.x > middle_of_cell()) ++index;
  editor_.move_caret(index);
  caret_moved();
}

void NodeText::insert(std::string_view text) {
  if (!editable()) return;
  editor_.insert(text);
  text_ = editor_.text();
  caret_moved();
}

void NodeText::edit(Edit edit) {
  if (!editable()) return;
  editor_.apply(edit);
  // Keeps text_ equal to what the editor holds, since text() and set_text() look only at text_.
  text_ = editor_.text();
  caret_moved();
}

void NodeText::set_composition(std::string_view text, std::size_t cursor) {
  if (!editable()) return;
  // text_ stays as it is, but the characters to lay out come from shown() and now include the
  // composition.
  editor_.compose(text, cursor);
  caret_moved();
}

// The caret stays lit while the player types.
void NodeText::caret_moved() {
  blinking_since_ = node_.engine().time();
  caret_lit_ = true;
  // Callers may have changed the text or the composition, so the layout goes along with the old
  // picture.
  content_changed();
}

void NodeText::blink() {
  const double elapsed = node_.engine().time() - blinking_since_;
  // At 600 ms the caret is dark; at 1100 ms, 40 into the second round, it is lit again.
  const bool lit = std::fmod(elapsed, 2 * blink_milliseconds) < blink_milliseconds;
  if (std::exchange(caret_lit_, lit) != lit) node_.engine().looks_changed(node_);
}

// It scrolls by whole characters, so that none is ever cut by the edge of the field.
TextLayout::Line NodeText::scrolled_into_view() const {
  const std::vector<Character>& all = layout().characters;
  const auto advance = [&](std::size_t index) {
    return cell_width(all[index].code, format_) + format_.wordSpace;
  };
  // Each advance ends with a wordSpace, but the one after the last character needs no room, so it
  // is allowed for here.
  const double room = node_.width() + format_.wordSpace + negligible_length;
  // The earliest character from which everything up to `end` fits.
  const auto reach_back = [&](std::size_t end) {
    for (double used = 0; end > 0 && (used += advance(end - 1)) <= room;) --end;
    return end;
  };
  const std::size_t caret = editor_.shown_caret();
  // Scrolls back if the caret is before the first character shown, or if the end of the text would
  // leave room unused.
  first_shown_ = std::min({first_shown_, caret, reach_back(all.size())});
  // Then scrolls on just far enough to show the caret. With ten equal cells, room for five and the
  // caret at 10, a start of 0 becomes 5; moving the caret to 3 then makes it 3.
  first_shown_ = std::max(first_shown_, reach_back(caret));

  std::size_t end = first_shown_;
  double used = 0;
  while (end < all.size() && used + advance(end) <= room) used += advance(end++);
  return {first_shown_, end, end == first_shown_ ? 0 : used - format_.wordSpace};
}

// Of the gap before that character, or of the nearest one that shows.
double NodeText::gap_position(const Run& run, std::size_t index) const {
  double x = run.corner.x;
  for (std::size_t i = run.begin; i < std::min(index, run.end); ++i) {
    x += cell_width(layout().characters[i].code, format_) + format_.wordSpace;
  }
  // The wordSpace after the last character can reach past the box, so the gap is held at its edge.
  return std::min(x, node_.width());
}

Edges NodeText::caret_box() const {
  const Run run = run_of(0);
  const double stroke = stroke_width(format_), size = pixel_size_of(format_.font);
  // At the right edge the caret moves in by its own width, so that it stays inside the box.
  const double left = std::min(gap_position(run, editor_.shown_caret()), node_.width() - stroke);
  const double inset = size / 16;
  return {left, left + stroke, run.corner.y - size + inset, run.corner.y - inset};
}

std::vector<TextMark> NodeText::marks() const {
  std::vector<TextMark> marks;
  if (!editable()) return marks;
  if (focused_ && caret_lit_) marks.push_back({caret_box(), own_color()});
  if (composing()) {
    const Run run = run_of(0);
    const double bottom = run.corner.y - pixel_size_of(format_.font);
    // The composition starts at the caret of the text. Parts of it that are scrolled out of view
    // add no length, because gap_position() stops at the ends of the run.
    const Edges underline{gap_position(run, editor_.caret()),
                          gap_position(run, editor_.caret() + editor_.composition_length()), bottom,
                          bottom + stroke_width(format_)};
    marks.push_back({underline, own_color()});
  }
  return marks;
}

}  // namespace lanchuan
