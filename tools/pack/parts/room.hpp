// The shell of a room that fills a backdrop, and the furniture that most rooms have.
#pragma once

#include "parts/ruled.hpp"

namespace lanchuan::pack {

struct Room {
  double floor_y = 285;    // where the back wall meets the floor
  double side_width = 70;  // how much of each side wall shows; 0 for none
  Rgb walls = mix(paint::paper, paint::silk, 0.35);
  Rgb floor = paint::dressed_stone;
  Rgb wood = paint::timber;
  bool boards = false;  // else flagstones
};
void room(Canvas& c, const Room& room = {});

// Darkens the sheet's edges; last of all.
void gloom(Canvas& c, double opacity = 0.25, Rgb color = deep(paint::umber, 0.5));

// Each stands with the middle of its front at `foot`.
void table(Canvas& c, Vec foot, double width, double height, Rgb wood = paint::dark_wood);
void chair(Canvas& c, Vec foot, double height, Rgb wood = paint::dark_wood);
void vase(Canvas& c, Vec foot, double height, Rgb glaze = pale(paint::malachite, 0.45));

// Mounts a picture, which paints on its own paper from (0, 0) to `size`.
void hanging_scroll(Canvas& c, Vec top_centre, Vec size,
                    const std::function<void(Canvas&)>& picture);

}  // namespace lanchuan::pack
