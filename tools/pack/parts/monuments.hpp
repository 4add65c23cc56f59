// What is raised before temples and gates. Each stands with the middle of its base at `foot`.
#pragma once

#include "parts/buildings.hpp"

namespace lanchuan::pack {

// Slender, of plastered brick, with many close eaves.
void pagoda(Canvas& c, Vec foot, double height, int tiers, Rgb color = paint::plaster);
// Three open bays under three little roofs, with the name over the middle one.
void archway(Canvas& c, Vec foot, double width, std::string_view name,
             Rgb posts = paint::red_timber, Rgb tiles = paint::tile);
// Seated on its plinth; `facing` is 1 for the right and -1 for the left.
void stone_lion(Canvas& c, Vec foot, double height, double facing);
// A bronze tripod, smoking.
void temple_censer(Canvas& c, Vec foot, double height);
// One round arch, with its reflection.
void humped_bridge(Canvas& c, Vec foot, double width);

}  // namespace lanchuan::pack
