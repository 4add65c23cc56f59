/*
 * Draws the puppet's pieces and works out the shapes of its cloth. The drawing functions build on
 * one another: border lays a rod, rod lays two bands, and band is a strand without a taper. The
 * shape functions return paths and paint nothing; streamer gives a centre line that widened can
 * turn into an outline for cut. Up is negative y throughout.
 */
#include "fighters/leather.hpp"

#include <algorithm>

namespace lanchuan::pack::puppet {

void cut(Canvas& c, const Path& outline, Rgb dye, double edge) {
  // The dye then covers the line's inner half, and any loop that a sharp bend has made.
  c.stroke(closed(outline), {.width = 2 * edge,
                             .color = deep(dye, 0.9),
                             .opacity = 1,
                             .taper = Taper::none,
                             .rough = 0.55,
                             .blend = Blend::cover});
  // The outline must not be empty. The 1 added to the foot below keeps the two ends of the colour
  // gradient apart even for a flat piece.
  const auto [top, foot] = std::ranges::minmax(outline, {}, &Vec::y);
  c.wash(outline, {.color = mix(dye, rgb(0xFFF0C8), 0.1),
                   .opacity = 1,
                   .wobble = 0,
                   .rim = edge < 0.8 ? 0 : 0.5,
                   .mottle = 0.3,
                   .cloud = {12, 18},
                   .turns_to = deep(dye, 0.1),
                   .turning = {{0, top.y}, {0, foot.y + 1}},
                   .blend = Blend::cover});
}

void strand(Canvas& c, const Path& line, double width, Rgb color, Taper taper) {
  c.stroke(line, {.width = width,
                  .color = color,
                  .opacity = 1,
                  .taper = taper,
                  .rough = 0.12,
                  .blend = Blend::cover});
}

void band(Canvas& c, const Path& line, double width, Rgb color) {
  strand(c, line, width, color, Taper::none);
}

void rod(Canvas& c, const Path& line, double width, Rgb color) {
  // The darker band goes first and is 1.4 wider, so 0.7 of it still shows on either side as an
  // outline.
  band(c, line, width + 1.4, deep(color, 0.85));
  band(c, line, width, color);
}

void fold(Canvas& c, const Path& line, Rgb dye, double width) {
  c.stroke(curve(line), {.width = width, .color = deep(dye, 0.7), .opacity = 0.7});
}

void border(Canvas& c, const Path& line, double width, Rgb dye) {
  rod(c, line, width, dye);
  const Rgb light = dye.g > 0.6 ? deep(dye, 0.55) : mix(paint::gamboge, paint::white, 0.6);
  const Chance before = c.chance;  // the number of holes varies, and must not disturb what follows
  const double length = length_of(line);
  for (double walked = 2; walked < length; walked += 4.2) {
    c.dab(along(line, walked / length), std::min(0.85, width * 0.17), light, 0.95, Blend::cover);
  }
  c.chance = before;
}

void rosette(Canvas& c, Vec at, double radius, Rgb color) {
  for (int petal = 0; petal < 5; ++petal) {
    const Vec ray = heading(72 * petal - 90) * radius;
    strand(c, {at + ray, at + ray * 0.4}, radius * 0.62, color, Taper::nail);
  }
}

Path streamer(Vec root, double degrees, double length, const Air& air, double lag) {
  Path line{root};
  const double links = air.body.size();
  for (std::size_t i = 0; i < air.body.size(); ++i) {
    // Blown forward, it would be lost behind the body.
    const Vec gust{std::min(air.body[i].x, 0.25), air.body[i].y};
    const Vec hanging = unit(Vec{-0.55, 1} + gust * 1.5);
    // The first links still follow the root's direction, and from the fourth on the line simply
    // hangs.
    const Vec way = unit(mix(heading(degrees), hanging, ease(-0.5, 3, i)));
    // The swing widens from 5 degrees by 3 more per link, and each link runs 55 degrees behind the
    // one before, so a wave travels towards the tip.
    const double flutter = heading(air.phase + lag - 55.0 * i).y * (5 + 3.0 * i);
    line.push_back(line.back() + rotated(way, flutter) * (length / links));
  }
  return curve(above_ground(line));
}

Path widened(const Path& line, const std::vector<double>& widths) {
  Path left, right;
  // The line needs at least two points, and widths at least two entries, or the divisions and
  // lookups below have nothing to work on.
  const std::size_t last = line.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // The factor just under 1 keeps before + 1 inside widths at the last point. With four widths
    // the place there is 2.9997, which blends entries 2 and 3 rather than 3 and 4.
    const double place = 0.9999 * i / last * (widths.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const double width = std::lerp(widths[before], widths[before + 1], place - before);
    const Vec side = across(unit(line[std::min(i + 1, last)] - line[i ? i - 1 : 0])) * (width / 2);
    left.push_back(line[i] - side);
    right.push_back(line[i] + side);
  }
  return left + reversed(right);
}

Path above_ground(Path path) {
  for (Vec& point : path) point.y = std::min(point.y, -1.5);
  return path;
}

}  // namespace lanchuan::pack::puppet
