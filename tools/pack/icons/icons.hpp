// The icons of items and styles. Each motif is painted about the middle of a 36 × 36 tile, and
// stays within about 15 of it.
#pragma once

#include "catalogue.hpp"

namespace lanchuan::pack {

inline constexpr Vec icon_size{36, 36};

// The motif on a tile of that colour, in a thin frame.
void add_icon(Catalogue& catalogue, ResourceId id, Rgb ground, std::function<void(Canvas&)> motif);

// A line of body colour, which shows on any ground.
void line(Canvas& c, const Path& path, double width, Rgb color, Taper taper = Taper::none);
// Both halves of an upright thing, from the points of its right side.
Path symmetric(const Path& right_side);

void add_equipment_icons(Catalogue& catalogue);
void add_medicine_icons(Catalogue& catalogue);
void add_keepsake_icons(Catalogue& catalogue);
void add_scripture_icons(Catalogue& catalogue);
void add_style_icons(Catalogue& catalogue);

struct SwordLook {
  Rgb blade = rgb(0xD5DEE2);
  Rgb fittings = paint::gold;
  Rgb grip = paint::lacquer;
  double breadth = 1.7;
  double waves = 0;
  std::optional<Rgb> tassel = paint::cinnabar;
};
// From the lower left to the upper right.
void sword_motif(Canvas& c, const SwordLook& look);

}  // namespace lanchuan::pack
