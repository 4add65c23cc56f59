// The families of resources. Each has a folder of its own, and a function that lists its pieces.
#pragma once

#include "catalogue.hpp"

namespace lanchuan::pack {

void add_backdrops(Catalogue& catalogue);
void add_effects(Catalogue& catalogue);
void add_scene_effects(Catalogue& catalogue);
void add_fighters(Catalogue& catalogue);
void add_beasts(Catalogue& catalogue);
void add_icons(Catalogue& catalogue);
void add_interface(Catalogue& catalogue);
void add_sounds(Catalogue& catalogue);
void add_portraits(Catalogue& catalogue);

}  // namespace lanchuan::pack
