// Readies a picture's pixels for filtering, and finds out which of them are worth drawing.
#pragma once

#include "platform/resource/bitmap.hpp"

namespace lanchuan {

// Gives transparent pixels the colour of their visible neighbours. Filtering mixes the two, and the
// black that such pixels usually hold would show as a dark fringe.
void bleed_colours(Bitmap& bitmap);

// Half as wide and half as high, rounded up.
Bitmap halved(const Bitmap& bitmap);

// Where a picture is transparent, to the nearest tile.
class Coverage {
 public:
  explicit Coverage(const Bitmap& bitmap);

  bool opaque() const { return opaque_; }

  // The part without its empty margins, but with `rim` pixels around what shows. Nothing if it is
  // all empty.
  std::optional<PixelRect> trim(const PixelRect& part, int rim) const;

 private:
  int columns_, rows_;
  std::vector<std::uint8_t> tile_shows_;
  bool opaque_ = true;
};

}  // namespace lanchuan
