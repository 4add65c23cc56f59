/*
 * Supplies the tile on which every icon is mounted and two drawing helpers for the motifs, and
 * calls the adders of the separate families in turn.
 */
#include "icons/icons.hpp"

#include "families.hpp"
#include "parts/mounting.hpp"

namespace lanchuan::pack {

void add_icon(Catalogue& catalogue, ResourceId id, Rgb ground, std::function<void(Canvas&)> motif) {
  // The painter keeps copies of the colour and the motif, so it does not depend on the arguments
  // of this call.
  catalogue.picture(id, icon_size, [=](Canvas& c) {
    const Path tile = rounded(Box{{}, icon_size}.inset(0.5), 2.5);
    c.fill(tile, ground);
    {
      // Clip and shift end with the braces. The frame is therefore drawn in the tile's own
      // coordinates, over any motif that reaches the edge.
      const auto inside = c.clip(tile);
      const auto centred = c.at(icon_size * 0.5);
      c.wash(ellipse({0, 0}, 12, 12), {.color = paint::white,
                                       .opacity = 0.4,
                                       .soft = 7,
                                       .cloud = {12, 12},
                                       .blend = Blend::cover});
      motif(c);
    }
    inlay(c, closed(tile), 1, deep(ground, 0.7));
    c.grain();
  });
}

void line(Canvas& c, const Path& path, double width, Rgb color, Taper taper) {
  c.stroke(path, {.width = width,
                  .color = color,
                  .opacity = 1,
                  .taper = taper,
                  .rough = 0.15,
                  .blend = Blend::cover});
}

// The points run from top to bottom. Curving comes before mirroring, so both halves match exactly,
// and the left one is reversed to carry the outline back up. If the ends are not at x = 0, a
// straight edge joins them.
Path symmetric(const Path& right_side) {
  const Path side = curve(right_side);
  return side + reversed(mirrored(side));
}

void add_icons(Catalogue& catalogue) {
  add_equipment_icons(catalogue);
  add_medicine_icons(catalogue);
  add_keepsake_icons(catalogue);
  add_scripture_icons(catalogue);
  add_style_icons(catalogue);
}

}  // namespace lanchuan::pack
