// The backdrops of the story's places. Each is painted on a sheet that already has its paper.
//
// People stand in a row across the upper middle, about y = 70 to 215, the status bar takes the top
// left corner and the dialogue box all below y = 320. So a place tells what it is at its sides and
// in the band between, and stays quiet behind the faces.
#pragma once

#include <span>

#include "catalogue.hpp"

namespace lanchuan::pack {

struct Backdrop {
  ResourceId id;
  void (*paint)(Canvas&);
};

inline constexpr Vec backdrop_size{600, 480};

void add_on_paper(Catalogue& catalogue, std::span<const Backdrop> backdrops,
                  Vec size = backdrop_size);

// Each has a folder with its table of places.
void add_wild_places(Catalogue& catalogue);
void add_towns_and_temples(Catalogue& catalogue);
void add_interiors(Catalogue& catalogue);

}  // namespace lanchuan::pack
