// The little pictures on the world map. Each stands with the middle of its base at `foot`.
#pragma once

#include <string_view>

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void map_peak(Canvas& c, Vec foot, double width, double height, Rgb top,
              Rgb below = paint::malachite);
void map_tree(Canvas& c, Vec foot, Rgb color);
// What stands for the named place; nothing for a place that is not always there.
void map_landmark(Canvas& c, std::string_view place, Vec foot);

}  // namespace lanchuan::pack
