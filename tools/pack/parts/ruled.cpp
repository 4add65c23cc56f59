/*
 * Gives built things their body colour, ink lines and shadows. Flat-sided and rounded shapes share
 * one covering wash that hides what lies beneath, and the ink goes on after it. Shadows are
 * separate washes, which callers lay over a finished shape or under one still to come.
 */
#include "parts/ruled.hpp"

#include <algorithm>

namespace lanchuan::pack {
namespace {

void body(Canvas& c, const Path& outline, Rgb color) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Vec::y);
  const Vec size{right.x - left.x, bottom.y - top.y}, corner{left.x, top.y};
  // Across a post, down a beam.
  const Vec away = size.y > 2 * size.x ? Vec{size.x + 0.1, 0} : Vec{size.x * 0.05, size.y + 0.1};
  c.wash(outline, {.color = pale(color, 0.16),
                   .opacity = 1,
                   .wobble = 0.3,
                   .rim = 0.22,
                   .mottle = 0.34,
                   .cloud = {6 + size.x * 0.25, 6 + size.y * 0.25},
                   .turns_to = deep(color, 0.1),
                   .turning = {corner, corner + away},
                   .blend = Blend::cover});
}

}  // namespace

void rule(Canvas& c, const Path& line, double width, double opacity) {
  c.stroke(line,
           {.width = width, .opacity = opacity, .taper = Taper::none, .dry = 0.3, .rough = 0.75});
}

void block(Canvas& c, const Path& corners, Rgb color, double line_width) {
  body(c, corners, color);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec from = corners[i], to = corners[(i + 1) % corners.size()];
    const double length = (to - from).length();
    // A repeated corner has no side to draw.
    if (length == 0) continue;
    // Overshoots by up to 3 percent of the side, but by no more than 1.2 units: a side of 20 gets
    // at most 0.6, one of 100 at most 1.2.
    const Vec over = (to - from) * (std::min(0.03, 1.2 / length) * c.chance.between(0, 1));
    rule(c, {from - over, to + over}, line_width * c.chance.between(0.75, 1.25),
         c.chance.between(0.55, 0.85));
  }
}

void form(Canvas& c, const Path& outline, Rgb color, double line_width) {
  body(c, outline, color);
  const Path round = closed(outline);
  // Two strokes, from 0 to 0.52 and from 0.48 to 1, overlap in the middle so that the outline has
  // no gap there.
  for (const double from : {0.0, 0.48}) {
    c.stroke(part_of(round, from, from + 0.52),
             {.width = line_width * 1.35, .opacity = 0.8, .dry = 0.2, .rough = 0.6});
  }
}

void shadow(Canvas& c, const Path& outline, Vec from, Vec to, double opacity) {
  c.wash(outline, {.color = deep(paint::umber, 0.7),
                   .opacity = opacity,
                   .wobble = 0,
                   .rim = 0,
                   .mottle = 0.4,
                   .fade = Ramp{from, to}});
}

void ground_shadow(Canvas& c, Vec centre, double width, double opacity) {
  c.wash(ellipse(centre, width / 2, 1.5 + width * 0.05),
         {.opacity = opacity, .soft = 2 + width * 0.03, .cloud = {30, 6}});
}

}  // namespace lanchuan::pack
