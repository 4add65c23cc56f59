// How much of each pixel in a rectangle is covered: the raw form of a wash or a clip.
#pragma once

#include <vector>

#include "kit/path.hpp"

namespace lanchuan::pack {

// Real pixels, the right and bottom ones excluded.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  Area grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  Area within(const Area& other) const;
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>((y - top) * width() + (x - left));
  }
};

Area area_around(const Shape& shape);

class Mask {
 public:
  // The shape, given in real pixels, as far as it lies in the area.
  Mask(const Shape& shape, const Area& area);

  const Area& area() const { return area_; }
  // Only for a pixel of its area.
  double at(int x, int y) const { return cover_[area_.index(x, y)]; }

  // Spreads each edge over about twice the radius.
  Mask blurred(double radius) const;
  // Only within the other's area.
  void multiply(const Mask& other);

 private:
  Area area_;
  std::vector<float> cover_;
};

}  // namespace lanchuan::pack
