// Land seen from close by, which does not dissolve in mist: cliffs, caves, ground and paths.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

struct Crag {
  Rgb color = pale(mix(paint::ochre, paint::grey_ink, 0.4), 0.45);
  Rgb shade = deep(paint::indigo, 0.6);
  double ink = 1;
  Vec slab{46, 90};  // the size of the slabs it breaks into: tall for granite, wide for sandstone
  double moss = 0.6;
};
// A mass of rock with those corners. It may overhang, or hang from the roof of a cave.
void crag(Canvas& c, const Path& corners, const Crag& rock = {});
// Rock all round an opening, whose corners run from the left foot over the top to the right one.
void rock_arch(Canvas& c, const Path& opening, const Crag& rock);
void cave_mouth(Canvas& c, Vec foot, double width, double height);
void stalactites(Canvas& c, const Path& roof_line, double length, const Crag& rock);

// Level ground within the outline, whose colour passes from `far` to `near`.
void flat_ground(Canvas& c, const Path& outline, Rgb far, Rgb near, double ink = 0.6);
// The same, from the edge, which runs from left to right, to the bottom of the sheet.
void plain(Canvas& c, const Path& edge, Rgb far, Rgb near, double ink = 0.6);
// Both widen as they come nearer.
void trail(Canvas& c, const Path& through, double far_width, double near_width, Rgb color);
void brook(Canvas& c, const Path& through, double far_width, double near_width, Rgb color);
void pebbles(Canvas& c, Vec centre, Vec spread, int count, Rgb color = pale(paint::grey_ink, 0.5));

void snow_peak(Canvas& c, const Path& skyline, double foot_y, double ink = 1,
               Rgb snow = paint::white);
// Rows of swell from the horizon down, each larger than the one behind.
void breakers(Canvas& c, double horizon_y, double near_y, Rgb color);

}  // namespace lanchuan::pack
