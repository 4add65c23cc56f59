// Breaks characters into lines. Every character has a cell as wide as the font size, or half as
// wide, whatever the face: the dialogue counts on it, and tables are padded with blanks.
#pragma once

#include "platform/text/markup.hpp"
#include "platform/text/text_format.hpp"

namespace lanchuan {

struct TextLayout {
  struct Line {
    std::size_t begin = 0, end = 0;  // of `characters`, without the break
    double width = 0;
  };

  std::vector<Character> characters;
  std::vector<Line> lines;  // at least one
  Size size;
};

double cell_width(char32_t code, const TextFormat& format);
double line_height(const TextFormat& format);

// Wrapping keeps words and numbers whole, and punctuation with what it belongs to, where it can.
TextLayout lay_out(std::vector<Character> characters, const TextFormat& format,
                   std::optional<double> wrap_width);

}  // namespace lanchuan
