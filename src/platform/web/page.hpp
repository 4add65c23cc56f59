// A web page that has been laid out: plain marks to draw in order, with nothing left of its markup.
// Lengths are logical pixels from the page's top left corner, with y growing downwards.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/node/geometry.hpp"
#include "platform/resource/bitmap.hpp"

namespace lanchuan {

struct PageRect {
  double x = 0, y = 0, width = 0, height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  PageRect within(const PageRect& other) const;
  friend bool operator==(const PageRect&, const PageRect&) = default;
};

struct PageMark {
  struct Solid {};
  // One row of characters, in the middle of the box's height.
  struct Words {
    std::u32string text;
    double size = 0;
    bool bold = false, italic = false;
  };
  // Stretched over the box.
  using Picture = std::shared_ptr<const Bitmap>;
  // Copies of the picture side by side from the box's top left corner, each so wide and high, as
  // far as the box reaches. One mark, however small the copies, so that a tiny tile over a large
  // box costs no more to keep than to draw what of it is seen.
  struct Tiles {
    Picture picture;
    double width = 0, height = 0;
  };

  std::variant<Solid, Words, Picture, Tiles> content;
  PageRect box;
  std::optional<PageRect> clip;
  Color color = no_tint;
  double alpha = 255;
};

struct Page {
  double height = 0;
  std::vector<PageMark> marks;

  // All its words, in the order in which they are drawn.
  std::string text() const;
};

// A page is set in the cells that all the engine's texts use, so laying it out needs no font.
double width_of(std::u32string_view text, double size);

// A page that holds only the line, in the middle of a view of that size.
Page notice_page(std::string_view line, Size view);

}  // namespace lanchuan
