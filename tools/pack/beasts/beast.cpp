/*
 * Holds drawing helpers for beasts: limb and shaggy build outlines without painting, the others
 * paint features. A limb's outline can be passed on to shaggy to be roughened into fur.
 */
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {

Path limb(const Path& joints, const std::vector<double>& widths) {
  const Path bone = curve(joints);
  const Path sides = puppet::widened(bone, widths);
  // The sides run along one edge and back along the other, the first with as many points as the
  // bone. The caps add turns of 20 to 160 degrees, since 0 and 180 are the edge points already
  // there.
  const auto middle = sides.begin() + std::ssize(bone);
  const auto cap = [](Vec centre, Vec from) {
    Path half_turn;
    for (double degrees = 20; degrees < 180; degrees += 20)
      half_turn.push_back(centre + rotated(from - centre, degrees));
    return half_turn;
  };
  return Path(sides.begin(), middle) + cap(bone.back(), *(middle - 1)) + Path(middle, sides.end()) +
         cap(bone.front(), sides.back());
}

// The outline must run clockwise on the page, or the turn by -90 would point the fur inwards.
// Neighbouring roots must not coincide, as their distance divides. A tuft adds three points, so 48
// give 144.
Path shaggy(const Path& outline, int tufts, double depth) {
  const Path edge = closed(outline);
  Path fur;
  for (int i = 0; i < tufts; ++i) {
    const Vec root = along(edge, 1.0 * i / tufts), next = along(edge, (i + 1.0) / tufts);
    const Vec outwards = rotated(next - root, -90) * (1 / (next - root).length());
    const double length = depth * (0.8 + 0.9 * noise({i * 1.7, 0.5}));
    fur.push_back(root);
    // Fur lies flat on what faces the sky.
    const Vec tip = mix(root, next, 0.5) + (outwards + Vec{0, 0.8}) * length;
    fur.push_back(mix(root, tip, 0.5) + outwards * (length * 0.25));
    fur.push_back(tip + Vec{0, length * 0.4});
  }
  return fur;
}

void both_halves(Canvas& c, const std::function<void()>& half) {
  half();
  // The scale of -1 mirrors until the function returns. As `half` runs twice, a random draw inside
  // it is made twice too.
  const auto mirror = c.at({}, -1);
  half();
}

// Pupil sizes are fractions of the radius: 0.55 with radius 2.3 gives 1.265. A shut eye is a
// single stroke and returns before the layers, which would otherwise cover it.
void eye(Canvas& c, Vec at, const Eye& eye, bool shut) {
  const double r = eye.radius;
  if (shut) return strand(c, arc(at, r * 1.2, r * 0.5, 0, 180), r * 0.45, paint::ink);
  c.fill(ellipse(at, r * 1.22, r * 1.22), paint::ink);
  c.fill(ellipse(at, r, r), eye.iris);
  c.fill(ellipse(at, r * eye.pupil.x, r * eye.pupil.y), paint::ink);
  c.fill(ellipse(at + Vec{0.35, -0.35} * r, r * 0.22, r * 0.22), paint::white);
}

void fang(Canvas& c, Vec root, Vec tip, double width) {
  cut(c, {root - Vec{width / 2, 0}, root + Vec{width / 2, 0}, tip}, paint::white, 0.35);
}

void claws(Canvas& c, Vec at, double degrees, double length, Rgb color) {
  const auto here = c.at(at, length / 10, degrees);
  for (const double y : {-3.5, 0.0, 3.5})
    cut(c, limb({{0, y}, {6, y * 1.2 - 1}, {10, y * 1.3 + 2}}, {2.6, 1.8, 0.2}), color, 0.5);
}

}  // namespace lanchuan::pack::beasts
