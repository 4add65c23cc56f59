// What grows by water, in meadows, on cliffs and under snow.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void rushes(Canvas& c, Vec foot, double width, double height);
// Leafy strands that hang from the line: creepers from a rock, or a willow's twigs from a bough.
void hanging_strands(Canvas& c, const Path& from, double length, int count, Rgb color);
void flower_drift(Canvas& c, Vec centre, Vec spread, Rgb color, double size = 2);
// A bush, or a mass of leaves.
void thicket(Canvas& c, Vec centre, Vec spread, Rgb color, double leaf = 3);
// A trunk whose crown is above the sheet.
void tall_trunk(Canvas& c, Vec foot, double width, double lean, Rgb color, double ink = 1);
void snowy_fir(Canvas& c, Vec foot, double height);
// Tufts of grass strewn about the centre.
void tussocks(Canvas& c, Vec centre, Vec spread, int count, double height = 13);

}  // namespace lanchuan::pack
