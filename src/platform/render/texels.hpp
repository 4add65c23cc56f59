// Readies a picture's pixels for filtering, and finds out which of them are worth drawing.
#pragma once

#include "platform/render/gl_objects.hpp"
#include "platform/resource/bitmap.hpp"

namespace lanchuan {

// Gives transparent pixels the colour of their visible neighbours. Filtering mixes the two, and the
// black that such pixels usually hold would show as a dark fringe.
void bleed_colours(Bitmap& bitmap);

// Half as wide and half as high, rounded up.
Bitmap halved(const Bitmap& bitmap);

// Linear filtering skips pixels once there are more than two for each real one.
int halvings_for(double pixels_per_real_pixel);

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

// What a picture's texture is made of, readied on any thread.
struct Texels {
  Coverage coverage;  // of the file's own pixels, however often they were halved
  PixelSize size;
  Texture::Format format;
  std::vector<std::uint8_t> bytes;
};

// Halved that often, bled, and put into blocks if asked.
Texels prepared(Bitmap bitmap, int halvings, bool in_blocks);

}  // namespace lanchuan
