/*
 * Works out overlaps and text widths for laid-out pages, collects a page's words and builds the
 * page that shows a single notice.
 */
#include "platform/web/page.hpp"

#include <algorithm>

#include "platform/text/markup.hpp"

namespace lanchuan {

PageRect PageRect::within(const PageRect& other) const {
  // Boxes that do not meet give a negative size, which empty() reports: spans 0 to 10 and 20 to 30
  // give a width of -10.
  const double left = std::max(x, other.x), top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left,
          std::min(bottom(), other.bottom()) - top};
}

std::string Page::text() const {
  std::u32string all;
  for (const PageMark& mark : marks) {
    if (const auto* words = std::get_if<PageMark::Words>(&mark.content)) all += words->text;
  }
  return encode_utf8(all);
}

double width_of(std::u32string_view text, double size) {
  // A half-width character takes half a cell: four full and two half ones at size 16 give 16 * (6
  // - 1) = 80.
  return size * (std::ssize(text) - std::ranges::count_if(text, is_half_width) / 2.0);
}

Page notice_page(std::string_view line, Size view) {
  constexpr Color grey = 0x505860;
  const PageMark::Words words{.text = decode_utf8(line), .size = 16};
  const double width = width_of(words.text, words.size);
  // A line wider than the view gets a negative x and sticks out equally on both sides.
  const PageRect box{(view.width - width) / 2, 0, width, view.height};
  return {view.height, {{.content = words, .box = box, .color = grey}}};
}

}  // namespace lanchuan
