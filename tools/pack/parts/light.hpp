// Light indoors: flames, smoke, sunbeams and darkness, and the edge where a painting runs out.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// The warm light about a flame.
void glow(Canvas& c, Vec centre, double radius, double opacity);
// It falls from the span between the first two points to that between the others, in rays.
void light_shaft(Canvas& c, Vec from_left, Vec from_right, Vec to_left, Vec to_right,
                 double opacity = 0.4, Rgb color = paint::white);
void flame(Canvas& c, Vec foot, double width, double height);
// A thread of incense, or with a greater width, steam.
void wisp(Canvas& c, Vec foot, double height, double width = 2, Rgb color = paint::white);

struct Lit {
  Vec centre;
  double radius;
};
// Glazes the whole sheet, but for the pools of light.
void dusk(Canvas& c, Rgb color, double opacity, const std::vector<Lit>& pools);
// Lets the picture dry out into bare paper at its edges, most of all at the foot; last of all.
void dissolve(Canvas& c);

}  // namespace lanchuan::pack
