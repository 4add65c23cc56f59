// The convex region that the stage's edges and the masks leave to draw in. Shapes are cut to it
// before they reach GL, so a mask costs no pixels and breaks no batch, however it is turned.
#pragma once

#include <array>
#include <vector>

#include "platform/node/geometry.hpp"

namespace lanchuan {

// Each channel from 0 to 1.
struct Tint {
  double red = 1, green = 1, blue = 1, alpha = 1;

  // With an alpha from 0 to 255.
  static Tint of(Color color, double alpha = 255);
  Tint operator*(const Tint& other) const;
};

// A corner of a shape, in real pixels, and the point of the texture that it shows (0 to 1).
struct Corner {
  Point at;
  Point uv;
  Tint tint;
};

// Anticlockwise from the bottom left.
std::array<Point, 4> corners_of(const Edges& box);

class Clip {
 public:
  explicit Clip(const Edges& box) { narrow(box, {}); }

  // Keeps only what lies in the box, which the transform places.
  void narrow(const Edges& box, const Transform& placement);

  // Cuts a convex shape down to the part inside, which may be nothing.
  void cut(std::vector<Corner>& shape) const;

 private:
  struct Side {
    Point from, to;
    // Positive to the left of the side, which is inside.
    double depth_of(Point p) const {
      return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    }
  };

  std::vector<Side> sides_;
  bool closed_ = false;
};

}  // namespace lanchuan
