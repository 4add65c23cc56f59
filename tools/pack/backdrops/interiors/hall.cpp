// A gentleman's hall, with a moon gate onto his garden.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {

void paint_hall(Canvas& c) {
  const Room room{.eye = {220, 165}};
  back_wall(c, room);
  opening(c, ellipse({112, 200}, 82, 92), [&] {
    sky(c, paint::azurite, 0.2, 230);
    far_ridge(c, {{20, 220}, {90, 180}, {140, 205}, {210, 170}});
    bank(c, {{10, 262}, {110, 254}, {210, 260}}, 40);
    for (const double x : {46.0, 62.0, 84.0}) bamboo(c, {x, 272}, 170, 0.15, 0.7);
    leafy_tree(
        c, {168, 264}, 110, -0.3,
        {.color = pale(mix(paint::rouge, paint::cinnabar, 0.3), 0.3), .blend = Blend::cover});
    boulder(c, {140, 276}, 44, 46);
  });
  // The rim covers 316 degrees and stays open for the 44 at the bottom, where one steps through.
  rod(c, arc({112, 200}, 85, 95, 112, 428), 7, pale(paint::tile, 0.4));
  flooring(c, room);
  side_wall(c, room, 505);
  rafters(c, room, 36);
  fretwork(c, 0, 216, 44, paint::dark_wood);
  hanging_scroll(c, {358, 74}, {100, 118}, [](Canvas& paper) {
    // Halves the scale, so the scroll of 100 by 118 is painted as if it were 200 by 236. The
    // pine's foot at 232 thus lands just above the lower edge.
    const auto small = paper.at({0, 0}, 0.5);
    mountain(paper, {120, 50}, 200, 170, {.ink = 0.55, .tint = 0.35, .air = paint::plaster});
    pine(paper, {46, 232}, 100, 0.3);
  });
  // The two verses hang 78 to either side of the painting's middle at x = 358, and the plaque
  // shares that middle; move them together.
  verse_scroll(c, {436, 74}, "拳打四方客");
  verse_scroll(c, {280, 74}, "剑结天下交");
  plaque(c, "浩然正气", {358, 44}, 20);
  pillar(c, {222, 298}, 17, 305);

  // From here the furniture goes from back to front. This table's top is near 298 - 56 = 242, and
  // what stands on it is placed at 237.
  table(c, {362, 298}, 190, 56);
  // Comes before the vase, which then hides the lower end of the branch.
  blossom_spray(c, {{432, 212}, {446, 204}, {464, 196}, {478, 172}}, paint::cinnabar);
  vase(c, {432, 237}, 32);
  incense_burner(c, {300, 237}, 18);
  carpet(c, room, {356, 312}, 190, 1.25, pale(paint::indigo, 0.42));
  // The small table and the chairs stand on the carpet, so they follow it.
  table(c, {368, 324}, 66, 48);
  teapot(c, {368, 272}, 14);
  for (const double x : {306.0, 430.0}) chair(c, {x, 326}, 84);
  spear_rack(c, {530, 362}, 80, 170);
  lantern(c, {490, 0}, 28, 56);
  dusk(c, paint::ochre, 0.3, {{{130, 230}, 260}, {{380, 170}, 200}});
  // The light starts within the moon gate's width, from 50 to 176, and spreads over the floor.
  light_shaft(c, {50, 270}, {176, 270}, {30, 380}, {260, 380}, 0.35);
}

}  // namespace lanchuan::pack
