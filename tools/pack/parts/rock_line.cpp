/*
 * Turns a smooth path into a rocky one with noise, and inks a path in overlapping strokes of
 * varying weight.
 */
#include "parts/rock_line.hpp"

#include <algorithm>

namespace lanchuan::pack {

Path weathered(Canvas& c, const Path& through, double by, double wavelength) {
  const Vec own = c.chance.somewhere();
  Path line = subdivided(curve(through), 2);
  double walked = 0;
  Vec last = line.front();
  // The distance is taken from the smooth point before it is moved, so the noise doesn't lengthen
  // its own wavelength. Folding the noise with abs makes sharp notches between round shoulders:
  // with `by` at 10, a knuckle of 0 drops the point by 6 and one of 0.8 lifts it by 4.4.
  for (Vec& point : line) {
    walked += (point - last).length();
    last = point;
    const Vec at = own + Vec{walked / wavelength, 0};
    const auto knuckle = [](Vec p) { return std::abs(noise(p)) + 0.4 * std::abs(noise(p * 2.7)); };
    point =
        point + Vec{noise(at + Vec{0, 7}) + 0.3 * noise(at * 3.1), 0.6 - 1.3 * knuckle(at)} * by;
  }
  return line;
}

void contour(Canvas& c, const Path& line, const Brush& brush,
             const std::function<double(Vec)>& strength) {
  const double length = length_of(line);
  for (double from = 0; from < 1;) {
    const double to = from + c.chance.between(22, 60) / length;
    // Starting 5 units early laps each stroke over the last and leaves no gap.
    const Path piece = part_of(line, std::max(0.0, from - 5 / length), std::min(to, 1.0));
    Brush breath = brush;
    breath.width *= c.chance.between(0.45, 1.6);
    breath.dry *= c.chance.between(0.6, 1.5);
    breath.opacity *= strength(along(piece, 0.5)) * c.chance.between(0.45, 1.1);
    c.stroke(piece, breath);
    from = to;
  }
}

}  // namespace lanchuan::pack
