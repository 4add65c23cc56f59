// Furniture. Each piece stands with the middle of its front at `foot`.
#pragma once

#include "parts/room.hpp"

namespace lanchuan::pack {

void table(Canvas& c, Vec foot, double width, double height, Rgb wood = paint::dark_wood);
// A table or altar under a cloth that reaches the floor.
void draped_table(Canvas& c, const Room& room, Vec foot, double width, double height, Rgb cloth);
void counter(Canvas& c, const Room& room, Vec foot, double width, double height);
void chair(Canvas& c, Vec foot, double height, Rgb wood = paint::dark_wood);
void trestle(Canvas& c, Vec foot, double width, Rgb wood = paint::timber);
void throne(Canvas& c, Vec foot, double height, Rgb wood, Rgb cushion);
void hassock(Canvas& c, Vec foot, double width, Rgb color);
// The picture is painted across all its leaves, in the sheet's own coordinates.
void folding_screen(Canvas& c, Vec foot, Vec size, int leaves,
                    const std::function<void()>& picture);
void spear_rack(Canvas& c, Vec foot, double width, double height);
// Bedding, or what is left of it, strewn about the point.
void straw(Canvas& c, Vec centre, double width);

}  // namespace lanchuan::pack
