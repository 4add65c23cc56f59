// Characters as outlines, to be painted like any other shape: captions, plaques, titles and seals.
#pragma once

#include <string_view>

#include "kit/canvas.hpp"

namespace lanchuan::pack {

enum class Hand {
  regular,  // for small captions
  bold,
  brush,  // formal brush script, for plaques and titles
};

struct Lettering {
  double size = 16;
  Hand hand = Hand::bold;
  double spacing = 0;
  bool vertical = false;
};

// The text's outlines, centred on the point. Raises an error if the font is not installed.
Shape outline_of(std::string_view text, Vec centre, const Lettering& lettering);

// In even body colour, crisp enough for the smallest caption.
void write(Canvas& c, std::string_view text, Vec centre, const Lettering& lettering,
           Rgb color = paint::ink);

// A worn cinnabar seal of one to four characters, `size` high.
void seal(Canvas& c, std::string_view text, Vec centre, double size);

}  // namespace lanchuan::pack
