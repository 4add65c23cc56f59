/*
 * Paths are plain lists of points joined by straight lines. `curve` and `blob` turn a few points
 * into many through `add_span`, and the measuring and cutting functions then work on whatever
 * points they are given. An outline's closing side is implied: `length_of` and `along` count it
 * only if the first point is repeated, as `closed` does.
 */
#include "kit/path.hpp"

#include <algorithm>
#include <numbers>

namespace lanchuan::pack {
namespace {

// A Hermite span whose tangents are scaled to its own length, so that uneven spacing makes no loop.
void add_span(Path& line, Vec before, Vec from, Vec to, Vec after) {
  const double span = (to - from).length();
  // A point given twice adds no span, and the spans on either side then meet it along their own
  // chords, which makes a corner there.
  if (span == 0) return;
  // For points evenly spaced on a straight line this is just `to - from`, a steady pace. At the
  // end of a curve, where `before` equals `from`, it is also the chord.
  const Vec leaving = (to - before) * (span / ((from - before).length() + span));
  const Vec arriving = (after - from) * (span / ((after - to).length() + span));
  const int steps = std::clamp(static_cast<int>(span / 2), 8, 40);
  // Stops short of `to`, which the next span adds as its own start. `curve` has to add the last
  // point itself, while `blob` comes round to its first.
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps, u = 1 - t;
    line.push_back(from * (u * u * (1 + 2 * t)) + leaving * (t * u * u) +
                   to * (t * t * (1 + 2 * u)) - arriving * (t * t * u));
  }
}

}  // namespace

Vec heading(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

Vec rotated(Vec v, double degrees) {
  const Vec turn = heading(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Path curve(const Path& through) {
  if (through.size() < 3) return through;
  Path line;
  const std::size_t last = through.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    add_span(line, through[i ? i - 1 : 0], through[i], through[i + 1],
             through[std::min(i + 2, last)]);
  }
  line.push_back(through.back());
  return line;
}

Path blob(const Path& through) {
  Path line;
  const std::size_t n = through.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding `n` before taking 1 keeps the unsigned index from wrapping below zero.
    add_span(line, through[(i + n - 1) % n], through[i], through[(i + 1) % n],
             through[(i + 2) % n]);
  }
  return line;
}

Path box(Vec top_left, Vec bottom_right) {
  return {top_left, {bottom_right.x, top_left.y}, bottom_right, {top_left.x, bottom_right.y}};
}

Path arc(Vec centre, double radius_x, double radius_y, double from_degrees, double to_degrees) {
  // Segments for a full turn. A radius of 30 gives 60, so a quarter turn takes 2 + 15 = 17
  // segments and 18 points.
  const double fineness = std::clamp(std::max(radius_x, radius_y) * 2, 24.0, 120.0);
  const int steps = 2 + static_cast<int>(std::abs(to_degrees - from_degrees) / 360 * fineness);
  Path line;
  for (int i = 0; i <= steps; ++i) {
    const Vec ray = heading(std::lerp(from_degrees, to_degrees, static_cast<double>(i) / steps));
    line.push_back(centre + Vec{ray.x * radius_x, ray.y * radius_y});
  }
  return line;
}

Path ellipse(Vec centre, double radius_x, double radius_y) {
  // With y downwards, -90 degrees is the top, so the outline starts and ends there.
  return arc(centre, radius_x, radius_y, -90, 270);
}

Path operator+(Path first, const Path& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Path reversed(Path path) {
  std::ranges::reverse(path);
  return path;
}

Path shifted(Path path, Vec by) {
  for (Vec& point : path) point = point + by;
  return path;
}

Path mirrored(Path path, double about_x) {
  for (Vec& point : path) point.x = 2 * about_x - point.x;
  return path;
}

Path closed(Path path) {
  if (!path.empty()) path.push_back(path.front());
  return path;
}

double length_of(const Path& path) {
  double length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).length();
  return length;
}

Vec along(const Path& path, double share) {
  // Shares outside 0 to 1 give the first or last point. The path must not be empty.
  double left = std::max(share, 0.0) * length_of(path);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double span = (path[i] - path[i - 1]).length();
    // On sides of 10 and 30, a share of 0.5 leaves 20, then 10 after the first side, and so lands
    // a third of the way along the second. The strict comparison also passes over sides of no
    // length, avoiding a division by zero.
    if (left < span) return mix(path[i - 1], path[i], left / span);
    left -= span;
  }
  return path.back();
}

Path part_of(const Path& path, double from_share, double to_share) {
  const double length = length_of(path);
  Path part{along(path, from_share)};
  double walked = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    walked += (path[i] - path[i - 1]).length();
    // Strict on both sides, since `along` supplies the ends and a point lying exactly there would
    // be doubled.
    if (walked > from_share * length && walked < to_share * length) part.push_back(path[i]);
  }
  part.push_back(along(path, to_share));
  return part;
}

Path subdivided(const Path& path, double step) {
  if (path.empty()) return path;
  Path fine{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    // A side of 10 with step 4 becomes 3 equal pieces, so the original points are all kept and no
    // gap exceeds the step. A repeated point makes 0 pieces and is dropped. `step` must be above
    // zero.
    const double pieces = std::ceil((path[i] - path[i - 1]).length() / step);
    for (double k = 1; k <= pieces; ++k) fine.push_back(mix(path[i - 1], path[i], k / pieces));
  }
  return fine;
}

}  // namespace lanchuan::pack
