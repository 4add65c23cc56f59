/*
 * Paints a rocky isle seen from its beach, with a sea stack and a small hall on the headland. The
 * sea is laid before the rock, so water shows through the arch, and foam is then put where rock
 * meets water. The sand comes after the surf, because its edge has to cover the lower side of the
 * foam.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/rock_line.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {

void paint_island(Canvas& c) {
  constexpr Rgb sea = mix(paint::azurite, paint::grey_ink, 0.2);
  graded_sky(c, pale(paint::azurite, 0.45), mix(paint::paper, paint::white, 0.5), 200);
  billows(c, 164, 30, paint::white, pale(paint::azurite, 0.8));
  far_ridge(c, {{150, 212}, {196, 184}, {230, 196}, {290, 212}}, {.opacity = 0.45, .depth = 40});
  breakers(c, 208, 390, sea);
  mist(c, {260, 210}, 800, 50, 0.8);
  sampan(c, {196, 262}, 66, true);

  // Shared by the stack and the headland. The headland's outline turns back from (500, 340) over
  // (478, 188) to (426, 308), which leaves the arch's opening outside the shape.
  constexpr Crag rock{
      .color = pale(mix(paint::ochre, paint::grey_ink, 0.35), 0.4), .slab = {40, 70}, .moss = 1};
  crag(c, {{40, 290}, {52, 200}, {68, 150}, {92, 144}, {104, 210}, {122, 292}}, rock);
  pine(c, {80, 150}, 48, 0.5);
  // The sea has cut an arch through the headland.
  crag(c,
       {{372, 306},
        {388, 210},
        {410, 140},
        {462, 104},
        {520, 96},
        {560, 46},
        {615, 34},
        {615, 350},
        {500, 340},
        {502, 240},
        {478, 188},
        {444, 196},
        {428, 250},
        {426, 308}},
       rock);
  pine(c, {440, 122}, 56, -0.7);
  far_trees(c, {{540, 72}, {562, 47}, {600, 40}}, 22, 0.7);
  {
    // At a scale of 0.4 the hall is 38.4 wide, which fits the stretch of clifftop between x 462
    // and 520.
    const auto far_off = c.at({496, 102}, 0.4);
    hall(c, {0, 0}, 96, 66, {.bays = 1}, {.ridge = 0.08});
  }
  // This patch and the inscription use the same centre, so the characters stand on a paler ground;
  // move them together.
  mist(c, {554, 216}, 66, 170, 0.95, pale(rock.color, 0.4));
  rock_inscription(c, "侠客岛", {554, 216}, 32);
  // These are the feet of the stack and of the arch's left leg, and they have to follow the
  // outlines above.
  for (const Vec foot : {Vec{80, 292}, {398, 308}}) {
    cloud_streak(c, foot, 130, paint::white, 1.4);
    flurry(c, foot - Vec{0, 8}, {44, 10}, 90, 2.4, paint::white);
  }

  const Path shore{{-20, 396}, {120, 384}, {280, 360}, {440, 346}, {620, 330}};
  // Negative offsets move the line up the picture, out to sea, by 13 and then by 4. The sand uses
  // the same shore, so the foam keeps to its edge.
  for (const double out : {-13.0, -4.0})
    c.stroke(weathered(c, shifted(shore, {0, out}), 5, 22), {.width = 8,
                                                             .color = paint::white,
                                                             .taper = Taper::none,
                                                             .dry = 0.45,
                                                             .rough = 1,
                                                             .blend = Blend::cover});
  plain(c, shore, pale(paint::gold, 0.45), pale(paint::gamboge, 0.84), 0.3);
  boulder(c, {560, 410}, 110, 60);
  boulder(c, {486, 418}, 48, 22);
  pebbles(c, {240, 430}, {200, 30}, 12, paint::white);
  birds(c, {220, 84}, 5, 5);
}

}  // namespace lanchuan::pack
