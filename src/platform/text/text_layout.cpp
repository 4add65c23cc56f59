/*
 * Fills each line until a cell overflows, then steps back to a place where a break is allowed.
 * lay_out repeats this from the start of the next line until a line reaches the last character,
 * adding up the size on the way. Lines are only index ranges into the characters, which the
 * returned layout owns.
 */
#include "platform/text/text_layout.hpp"

#include <algorithm>

namespace lanchuan {
namespace {

bool is_one_of(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }

bool may_break_between(char32_t before, char32_t after) {
  // Keeps words and numbers whole; blanks between them are dealt with in last_break().
  if (is_half_width(before) && is_half_width(after)) return false;
  return !is_one_of(before, U"（《〈「『【“‘([") &&
         !is_one_of(after, U"，。、；：？！）》〉」』】”’…—,.;:?!)]%");
}

class LineBreaker {
 public:
  LineBreaker(const std::vector<Character>& characters, const TextFormat& format)
      : characters_(characters), format_(format) {}

  TextLayout::Line line(std::size_t begin, std::size_t end) const {
    double width = 0;
    for (std::size_t i = begin; i < end; ++i) width += advance(i);
    // The last character's wordSpace is not part of the width, just as it does not count in the
    // overflow test.
    return {begin, end, begin == end ? 0 : std::max(0.0, width - format_.wordSpace)};
  }

  // Where the line that starts at `begin` ends. It takes one character however narrow the room.
  std::size_t end_of_line(std::size_t begin, std::optional<double> room) const {
    double pen = 0;
    for (std::size_t i = begin; i < characters_.size(); ++i) {
      if (code(i) == line_break) return i;
      pen += advance(i);
      const bool overflows = room && pen - format_.wordSpace > *room + negligible_length;
      // Without i > begin, a cell wider than the room could end its line where it started, and
      // lay_out would never finish.
      if (overflows && i > begin) return last_break(begin, i);
    }
    return characters_.size();
  }

  // The break, or the blank that a line was wrapped at, belongs to neither line.
  std::size_t start_of_next_line(std::size_t end) const {
    return code(end) == line_break || code(end) == ' ' ? end + 1 : end;
  }

 private:
  char32_t code(std::size_t index) const { return characters_[index].code; }
  double advance(std::size_t index) const {
    return cell_width(code(index), format_) + format_.wordSpace;
  }

  std::size_t last_break(std::size_t begin, std::size_t overflowing) const {
    for (std::size_t i = overflowing; i > begin; --i) {
      if (code(i) == ' ') return i;
      // After a blank the loop goes on, so that the line ends at the blank itself and the blank is
      // dropped.
      if (code(i - 1) != ' ' && may_break_between(code(i - 1), code(i))) return i;
    }
    // No place was allowed, so a long word is cut where it overflows.
    return overflowing;
  }

  const std::vector<Character>& characters_;
  const TextFormat& format_;
};

}  // namespace

double cell_width(char32_t code, const TextFormat& format) {
  return pixel_size_of(format.font) * (is_half_width(code) ? 0.5 : 1);
}

double line_height(const TextFormat& format) {
  return pixel_size_of(format.font) + format.lineSpace;
}

TextLayout lay_out(std::vector<Character> characters, const TextFormat& format,
                   std::optional<double> wrap_width) {
  TextLayout layout{.characters = std::move(characters)};
  // Refers to the characters in the layout, as the parameter has been moved from.
  const LineBreaker breaker(layout.characters, format);
  for (std::size_t begin = 0;;) {
    const std::size_t end = breaker.end_of_line(begin, wrap_width);
    layout.lines.push_back(breaker.line(begin, end));
    layout.size.width = std::max(layout.size.width, layout.lines.back().width);
    layout.size.height += line_height(format);
    // Returning here keeps start_of_next_line() from reading past the end. An empty text still
    // gets one line, and a text that ends in a break gets an empty last one.
    if (end == layout.characters.size()) return layout;
    begin = breaker.start_of_next_line(end);
  }
}

}  // namespace lanchuan
