/*
 * Paints an autumn cliff road that passes a cave, with a plank walk on a farther cliff. The far
 * cliff and a broad mist come first, the walk is drawn over them, and a second mist hides its left
 * end. Then the road, the near cliff and the cave are stacked in that order, so the cliff's foot
 * rests on the road. One maple colour links trees and falling leaves.
 */
#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_mountain_path(Canvas& c) {
  constexpr Rgb maple = mix(paint::cinnabar, paint::ochre, 0.35);
  graded_sky(c, pale(paint::gold, 0.55), paint::paper, 220);
  far_ridge(c, {{-40, 170}, {60, 110}, {140, 150}, {230, 100}, {340, 190}}, {.opacity = 0.2});
  mountain(c, {130, 140}, 230, 220, {.ink = 0.5, .top = paint::indigo, .tint = 0.35});
  birds(c, {190, 66}, 5);

  // The road goes on along the face of the next cliff, on planks.
  crag(c,
       {{226, 360}, {250, 230}, {290, 170}, {304, 90}, {350, 44}, {420, 30}, {520, 60}, {520, 360}},
       {.color = pale(paint::ochre, 0.68), .ink = 0.5, .slab = {40, 110}});
  far_trees(c, {{330, 62}, {356, 42}, {420, 32}}, 18);
  leafy_tree(c, {292, 172}, 44, -1.2, {.color = pale(maple, 0.2), .blend = Blend::cover});
  mist(c, {200, 350}, 760, 210, 1);
  const Path planks = curve({{248, 256}, {296, 250}, {350, 228}, {410, 216}, {490, 180}});
  // Each of the 20 passes sets a rail post; from the third, at t = 0.12, a strut also slants down
  // to the right. The posts rise 12, two above the rail, and the deck is stroked last to cover the
  // joints.
  for (double t = 0.02; t < 1; t += 0.05) {
    const Vec at = along(planks, t);
    rule(c, {at + Vec{0, 3}, at - Vec{0, 12}}, 1.3);
    if (t > 0.08) rule(c, {at, at + Vec{10, 19}}, 1.5, 0.6);
  }
  rule(c, shifted(planks, {0, -10}), 1.1);
  c.stroke(planks, {.width = 5, .color = paint::umber, .taper = Taper::none, .dry = 0.2});

  mist(c, {238, 264}, 130, 70, 1);

  constexpr Crag rock{.color = pale(mix(paint::ochre, paint::grey_ink, 0.25), 0.42)};
  crag(c, {{-15, 420}, {200, 400}, {420, 400}, {615, 370}, {615, 495}, {-15, 495}}, rock);
  // The far edge runs left to right and the near edge right to left, so the joined outline does
  // not cross itself. Smoothing them separately keeps the corners at the sides sharp.
  flat_ground(c,
              curve({{-15, 346}, {120, 336}, {260, 338}, {400, 318}, {615, 310}}) +
                  curve({{615, 396}, {470, 416}, {330, 424}, {180, 446}, {-15, 462}}),
              pale(mix(paint::ochre, paint::sap_green, 0.3), 0.42), pale(paint::silk, 0.4), 1);
  crag(c,
       {{430, 334},
        {452, 240},
        {486, 190},
        {480, 90},
        {520, 20},
        {615, -15},
        {615, 350},
        {520, 346}},
       rock);
  // The cave goes on top of the cliff just painted, with its foot on the road; the strands that
  // follow hang over its upper rim.
  cave_mouth(c, {530, 345}, 76, 112);
  hanging_strands(c, {{496, 250}, {530, 228}, {562, 250}}, 50, 10, paint::sap_green);
  boulder(c, {466, 350}, 56, 30);
  pine(c, {486, 130}, 74, -1.3);
  leafy_tree(c, {150, 346}, 90, 0.3, {.color = paint::gamboge, .blend = Blend::cover});
  leafy_tree(c, {56, 372}, 220, 0.1, {.color = maple, .fullness = 0.75, .blend = Blend::cover});
  boulder(c, {104, 380}, 52, 24);
  tussocks(c, {300, 340}, {120, 4}, 7);
  pebbles(c, {380, 380}, {160, 20}, 8);
  flurry(c, {170, 384}, {160, 40}, 60, 3, maple);
}

}  // namespace lanchuan::pack
