// Trees and plants. Each grows from `foot`; a positive `lean` bends it to the right.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void pine(Canvas& c, Vec foot, double height, double lean = 0);

struct Foliage {
  Rgb color = deep(paint::malachite, 0.45);
  double fullness = 1;  // 0 for a bare tree
  // Blossom and autumn leaves are body colour, which stays bright over ink.
  Blend blend = Blend::glaze;
};
void leafy_tree(Canvas& c, Vec foot, double height, double lean = 0, const Foliage& foliage = {});

// A wood far off, standing along the line.
void far_trees(Canvas& c, const Path& line, double height, double opacity = 0.5);

void bamboo(Canvas& c, Vec foot, double height, double lean = 0, double opacity = 0.85);
void grass(Canvas& c, Vec foot, double height, double opacity = 0.7);

}  // namespace lanchuan::pack
