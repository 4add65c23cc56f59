// The valley's prison: a hut of boulders, with a great rock rolled across its door.
#include "backdrops/interiors/places.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {

void paint_stone_hut(Canvas& c) {
  const Rgb stone = pale(mix(paint::grey_ink, paint::malachite, 0.15), 0.66);
  const Room room{.floor_y = 296,
                  .floor = pale(mix(paint::ochre, paint::grey_ink, 0.5), 0.5),
                  .flooring = Flooring::earth};
  // Rubble takes the place of the usual back wall, so the room sets no wall colour. The wall runs
  // to 300, past the floor's edge at 296, and the floor covers the rest.
  rubble_wall(c, {-5, -8}, {605, 300}, 37, stone);
  opening(c, ragged(c, {{384, 298}, {388, 106}, {536, 102}, {544, 298}}, 3), [&] {
    c.wash(box({370, 190}, {560, 310}), {.color = paint::sap_green, .opacity = 0.4, .soft = 30});
    for (const double x : {398.0, 416.0, 520.0}) bamboo(c, {x, 292}, 200, 0.05, 0.45);
  });
  // Logs for a roof.
  block(c, box({-5, -5}, {605, 34}), deep(paint::umber, 0.4));
  // Sixteen logs. The far end is 32 wide, and the same two points brought nearer by 1.3 make the
  // other end, so the logs spread out overhead in the room's perspective.
  for (double x = 6; x < 610; x += 39) {
    const Vec end = c.chance.around({x, 26}, {2, 3});
    block(c,
          {end - Vec{16, 0}, end + Vec{16, 0}, room.nearer(end + Vec{16, 0}, 1.3),
           room.nearer(end - Vec{16, 0}, 1.3)},
          paint::timber);
  }
  rod(c, curve({{-5, 36}, {280, 32}, {605, 38}}), 15, paint::timber);
  // The lintel spans 76 to 108 and so covers the ragged top of the doorway at 102 to 106.
  form(c, ragged(c, box({362, 76}, {566, 108}), 3), stone, 1.6);
  flooring(c, room);
  ground_shadow(c, {496, 314}, 190, 0.4);
  // The rock starts at about x = 408 while the doorway starts at 384, which leaves a gap on the
  // left. The light at the end of the picture comes in there, so the two belong together.
  crag(c,
       {{424, 318},
        {408, 252},
        {416, 176},
        {456, 126},
        {528, 120},
        {570, 180},
        {582, 260},
        {564, 320}},
       {.color = mix(stone, paint::ochre, 0.25), .slab = {70, 90}, .moss = 1});
  pebbles(c, {440, 326}, {110, 10}, 14);
  // The slab that serves for a bed.
  for (const double x : {70.0, 200.0})
    form(c, ragged(c, box({x - 22, 292}, {x + 22, 334}), 3), deep(stone, 0.2), 1.4);
  // The slab follows its two supports and hides their upper ends, which begin at 292 while its
  // lower edge lies at about 300.
  form(c, ragged(c, {{26, 300}, {30, 280}, {58, 264}, {232, 264}, {246, 282}, {242, 302}}, 2.5),
       pale(stone, 0.2), 1.6);
  straw(c, {136, 272}, 160);
  crock(c, {278, 318}, 34);
  bowl(c, {312, 326}, 24);
  for (const Vec ring : {Vec{110, 148}, {172, 154}}) c.dab(ring, 6);
  // The chain's ends lie 2 below the centres of the two rings above, so they must move with them.
  hanging_chain(c, curve({{110, 150}, {118, 206}, {150, 218}, {172, 156}}));
  for (const double x : {34.0, 60.0, 196.0, 372.0, 400.0, 556.0}) {
    // Vines start above the sheet and end at a random height between 100 and 170, so no two need
    // hang alike.
    const Path vine =
        curve({{x, -5}, {x + 7, 40}, {x - 4, 80}, {x + 3, c.chance.between(100, 170)}});
    c.stroke(vine, {.width = 1.8, .taper = Taper::tip});
    // Leaves are set along the vine by share of its length, 29 of them, so a short vine is leafier
    // than a long one.
    for (double t = 0; t < 1; t += 0.035) {
      const Vec at = along(vine, t);
      c.stroke({at, at + heading(c.chance.around(90, 85)) * 13},
               {.width = 5.5,
                .color = deep(paint::sap_green, c.chance.between(0, 0.5)),
                .blend = Blend::cover});
    }
  }
  dusk(c, deep(paint::malachite, 0.7), 0.5, {{{420, 200}, 280}, {{170, 290}, 170}});
  // The shaft follows the dusk so that it stays bright. It widens from 52 at the doorway to 210 on
  // the floor, falling leftwards across the bed.
  light_shaft(c, {388, 112}, {440, 112}, {190, 384}, {400, 384}, 0.5, pale(paint::gamboge, 0.75));
}

}  // namespace lanchuan::pack
