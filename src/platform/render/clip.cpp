/*
 * Cuts convex shapes down to the overlap of boxes, each placed by a transform. narrow turns a box
 * into four sides and adds them to those already held, so the region can only shrink. cut trims a
 * shape by one side after another, and one closed box leaves nothing of any shape.
 */
#include "platform/render/clip.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan {
namespace {

Point between(Point a, Point b, double share) {
  return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
}

Tint between(const Tint& a, const Tint& b, double share) {
  return {std::lerp(a.red, b.red, share), std::lerp(a.green, b.green, share),
          std::lerp(a.blue, b.blue, share), std::lerp(a.alpha, b.alpha, share)};
}

}  // namespace

Tint Tint::of(Color color, double alpha) {
  // Red is the lowest byte: 0x0080FF gives red 1, green 128 / 255 and blue 0.
  return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0,
          std::clamp(alpha / 255, 0.0, 1.0)};
}

Tint Tint::operator*(const Tint& other) const {
  return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
}

std::array<Point, 4> corners_of(const Edges& box) {
  return {
      {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
}

void Clip::narrow(const Edges& box, const Transform& placement) {
  std::array<Point, 4> corners = corners_of(box);
  for (Point& corner : corners) corner = placement(corner);
  const double turn = Side{corners[0], corners[1]}.depth_of(corners[2]);
  // Inside is to the left of a side, so a mirrored box, whose corners run clockwise, is reversed.
  if (turn < 0) std::ranges::reverse(corners);
  // The turn alone is not enough: a box of -2 by -3 has a turn of 6.
  if (turn == 0 || box.width() <= 0 || box.height() <= 0) closed_ = true;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    sides_.push_back({corners[i], corners[(i + 1) % corners.size()]});
  }
}

void Clip::cut(std::vector<Corner>& shape) const {
  if (closed_) return shape.clear();
  for (const Side& side : sides_) {
    const auto inside = [&](const Corner& corner) { return side.depth_of(corner.at) >= 0; };
    if (std::ranges::all_of(shape, inside)) continue;
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const Corner& from = shape[i];
      const Corner& to = shape[(i + 1) % shape.size()];
      if (inside(from)) kept.push_back(from);
      const double before = side.depth_of(from.at), after = side.depth_of(to.at);
      // A corner exactly on the side counts as inside and makes no crossing, so it is kept once.
      // Depths of 3 and -1 give a share of 3 / 4.
      if (before * after < 0) {
        const double share = before / (before - after);
        kept.push_back({between(from.at, to.at, share), between(from.uv, to.uv, share),
                        between(from.tint, to.tint, share)});
      }
    }
    shape = std::move(kept);
  }
}

}  // namespace lanchuan
