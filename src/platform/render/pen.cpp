/*
 * Carries a node's boxes to the canvas: they come in the node's own units and leave as tinted
 * corners in real pixels.
 */
#include "platform/render/pen.hpp"

#include <cmath>

namespace lanchuan {

Point Pen::scale() const {
  // The lengths of the transformed unit axes, so turning or mirroring alone does not change them.
  return {std::hypot(transform.xx, transform.yx), std::hypot(transform.xy, transform.yy)};
}

bool Pen::upright() const {
  return std::abs(transform.xy) + std::abs(transform.yx) < negligible_length;
}

Pen Pen::for_shadow(const Shadow& shadow, Color color) const {
  Pen pen{transform, tint * Tint::of(color, shadow.alpha), Shading::tinted, clip};
  // By whole pixels, so that every glyph of a snapped text has the same shadow.
  const Point moved = transform({shadow.x, -shadow.y});
  // The factor tips lengths that rounding errors left just under a half: 2.4999999 becomes
  // 2.5000024 and rounds to 3, as 2.5 does.
  const auto whole = [](double length) { return std::round(length * (1 + 1e-6)); };
  pen.transform.dx += whole(moved.x - transform.dx);
  pen.transform.dy += whole(moved.y - transform.dy);
  return pen;
}

void Pen::fill(Canvas& canvas, const Edges& box, const Edges& uv, const Brush& brush) const {
  const std::array<Point, 4> places = corners_of(box), texels = corners_of(uv);
  std::array<Corner, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {transform(places[i]), texels[i], tint};
  canvas.fill(quad, brush, *clip);
}

}  // namespace lanchuan
