/*
 * Composes and inverts transforms, and turns packed anchors and grid cells into positions.
 */
#include "platform/node/geometry.hpp"

namespace lanchuan {

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = (*this)({inner.dx, inner.dy});
  return {xx * inner.xx + xy * inner.yx,
          xx * inner.xy + xy * inner.yy,
          yx * inner.xx + yy * inner.yx,
          yx * inner.xy + yy * inner.yy,
          origin.x,
          origin.y};
}

std::optional<Transform> Transform::inverse() const {
  const double area = xx * yy - xy * yx;
  if (area == 0) return std::nullopt;
  Transform back{yy / area, -xy / area, -yx / area, xx / area};
  // `back` has no offset yet, so this applies only its linear part to the negated shift.
  const Point origin = back({-dx, -dy});
  back.dx = origin.x;
  back.dy = origin.y;
  return back;
}

Edges anchor_lines(Anchor anchor, Size parent) {
  const auto line = [&](int shift, double extent) {
    // For `fill` the bytes, lowest first, are 0, 100, 0, 100: left at 0, right at the full width.
    return extent * (static_cast<std::uint32_t>(anchor) >> shift & 0xFF) / 100;
  };
  return {line(0, parent.width), line(8, parent.width), line(16, parent.height),
          line(24, parent.height)};
}

Point spare_room_before(Align align) {
  const int cell = static_cast<int>(align) - 1;
  // `right` is cell 5: column 2 gives 1, row 1 gives 0.5. The row's division by 3 must stay whole.
  return {cell % 3 / 2.0, cell / 3 / 2.0};
}

}  // namespace lanchuan
