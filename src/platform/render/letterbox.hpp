// Where the stage lies in a window: as large as fits, centred, on whole pixels.
#pragma once

#include "platform/node/geometry.hpp"
#include "platform/render/gl_objects.hpp"

namespace lanchuan {

struct Letterbox {
  Letterbox(Size stage, PixelSize window);

  // From the stage's frame to the window's pixels, which count from the top left.
  Transform to_window() const;

  int left = 0, top = 0;
  PixelSize size;
  // Real pixels for each logical one. The two differ only by the rounding of `size`.
  Point scale;
};

}  // namespace lanchuan
