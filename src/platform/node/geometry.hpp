// Points, rectangles and transforms in logical pixels, with y growing upwards.
#pragma once

#include <cstdint>
#include <optional>

namespace lanchuan {

// 0xBBGGRR.
using Color = std::uint32_t;
inline constexpr Color no_tint = 0xFFFFFF;

// Lengths that differ by less than this are the same.
inline constexpr double negligible_length = 1e-9;

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle, or a node's four offsets from its anchor lines.
struct Edges {
  double left = 0, right = 0, bottom = 0, top = 0;

  double width() const { return right - left; }
  double height() const { return top - bottom; }
  Size size() const { return {width(), height()}; }
  Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= bottom && p.y < top; }
  friend bool operator==(const Edges&, const Edges&) = default;
};

// Maps (x, y) to (xx·x + xy·y + dx, yx·x + yy·y + dy).
struct Transform {
  double xx = 1, xy = 0, yx = 0, yy = 1, dx = 0, dy = 0;

  Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const;
  // Nothing for a transform that flattens the plane.
  std::optional<Transform> inverse() const;
};

// Four anchor lines in percent of the parent, a byte each: top, bottom, right, left.
enum class Anchor : std::uint32_t {
  centre = 0x32323232,
  fill = 0x64006400,
  top_left = 0x64640000,
  top_centre = 0x64643232,
  top_right = 0x64646464,
  middle_left = 0x32320000,
  middle_right = 0x32326464,
  bottom_left = 0x00000000,
  bottom_right = 0x00006464,
  along_top = 0x64646400,
  along_bottom = 0x00006400,
  across_middle = 0x32326400,
  up_left_edge = 0x64000000,
  up_right_edge = 0x64006464,
  up_centre = 0x64003232,
};

// Where the anchor lines lie in a parent of that size, from its bottom left corner.
Edges anchor_lines(Anchor anchor, Size parent);

// The cells of a 3 × 3 grid, row by row.
enum class Align {
  top_left = 1,
  top,
  top_right,
  left,
  centre,
  right,
  bottom_left,
  bottom,
  bottom_right,
};

// The share of the spare room that lies left of what is aligned, and above it: 0, 0.5 or 1.
Point spare_room_before(Align align);

}  // namespace lanchuan
