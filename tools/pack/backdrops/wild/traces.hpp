// What people have left in the wild. Each stands with the middle of its base at `foot`.
#pragma once

#include <string_view>

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// Cut into rock from the top down, and filled with colour.
void rock_inscription(Canvas& c, std::string_view text, Vec centre, double size,
                      Rgb color = deep(paint::cinnabar, 0.15));
void standing_stone(Canvas& c, std::string_view text, Vec foot, double height);
// Driven into the ground by its point.
void planted_sword(Canvas& c, Vec foot, double height, double degrees, double breadth = 1,
                   Rgb steel = pale(paint::azurite, 0.7));
void war_flag(Canvas& c, Vec foot, double height, Rgb cloth, std::string_view sign = {});
// Thatch on four posts.
void straw_shelter(Canvas& c, Vec foot, double width, double height);
void sampan(Canvas& c, Vec foot, double length, bool under_sail);

}  // namespace lanchuan::pack
