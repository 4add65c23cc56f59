// Points and paths for painting, in logical pixels with y growing downwards.
#pragma once

#include <cmath>
#include <vector>

namespace lanchuan::pack {

struct Vec {
  double x = 0, y = 0;

  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
  double length() const { return std::sqrt(x * x + y * y); }
};

inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline Vec mix(Vec a, Vec b, double share) { return a + (b - a) * share; }
// Angles are in degrees, clockwise as seen, from the right.
Vec heading(double degrees);
Vec rotated(Vec v, double degrees);

// An open line for a stroke, or the outline of a wash.
using Path = std::vector<Vec>;
// Several outlines that are filled as one, as those of a written character.
using Shape = std::vector<Path>;

// A smooth line through the points. A point that is given twice makes a corner.
Path curve(const Path& through);
// The same, closed.
Path blob(const Path& through);
Path box(Vec top_left, Vec bottom_right);
Path ellipse(Vec centre, double radius_x, double radius_y);
Path arc(Vec centre, double radius_x, double radius_y, double from_degrees, double to_degrees);

Path operator+(Path first, const Path& second);
Path reversed(Path path);
Path shifted(Path path, Vec by);
Path mirrored(Path path, double about_x = 0);
// The outline with its first point again at the end, to be stroked all the way round.
Path closed(Path path);

double length_of(const Path& path);
// The point, and the piece, at those shares of the path's length.
Vec along(const Path& path, double share);
Path part_of(const Path& path, double from_share, double to_share);
// The same line with its corners kept and no two points further apart than the step.
Path subdivided(const Path& path, double step);

// 0 up to `from`, 1 from `to`, and an easy curve between. `from` may be the greater.
inline double ease(double from, double to, double x) {
  const double t = std::fmin(1.0, std::fmax(0.0, (x - from) / (to - from)));
  return t * t * (3 - 2 * t);
}

}  // namespace lanchuan::pack
