// Mountains, rocks, mist and water. Paint from the back to the front: each hides what is behind it
// and dissolves at its foot, and that is all the depth there is.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// Only a wash under a skyline that passes roughly through the points.
struct FarRidge {
  Rgb color = paint::indigo;
  double opacity = 0.25;
  double depth = 70;  // how far below the skyline it has dissolved
};
void far_ridge(Canvas& c, const Path& skyline, const FarRidge& ridge = {});

struct Stone {
  double ink = 1;  // 1 in front, about 0.4 far off
  Rgb top = paint::malachite;
  Rgb foot = paint::ochre;
  double tint = 0.5;
  double moss = 1;
  double craggy = 1;  // 0 for a rounded hill, 2 for a sheer cliff
  Rgb air = paint::paper;
};

// One face of rock under the skyline, which runs from left to right. It dissolves at `foot_y`.
void rock_face(Canvas& c, const Path& skyline, double foot_y, const Stone& stone = {});
// A whole mountain of several such faces.
void mountain(Canvas& c, Vec summit, double width, double height, const Stone& stone = {});
// A rock that stands on the ground at `foot`.
void boulder(Canvas& c, Vec foot, double width, double height, const Stone& stone = {});
// Low ground below the edge, which runs from left to right.
void bank(Canvas& c, const Path& edge, double depth, const Stone& stone = {});

void mist(Canvas& c, Vec centre, double width, double height, double opacity = 0.9,
          Rgb color = paint::paper);
// A tint over the top of the sheet, gone at `down_to`.
void sky(Canvas& c, Rgb color, double opacity, double down_to);
// Still water with ripples, within the box.
void water(Canvas& c, Vec top_left, Vec bottom_right, double opacity = 0.2);
void waterfall(Canvas& c, Vec lip, double width, double height);
void birds(Canvas& c, Vec centre, int count, double size = 4);

}  // namespace lanchuan::pack
