// Three white pagodas between the snows and the lake. Two people face each other here, so the
// pagodas rise in the gap between them and to the side.
#include "backdrops/towns/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

// Paints the pagoda upright, then again upside down from the shore line. The reflection starts at
// shore_y whatever foot.y is, and is squashed to 0.7, so a height of 244 reaches about 171 down,
// to y = 469.
void mirrored_pagoda(Canvas& c, Vec foot, double height, int tiers) {
  constexpr double shore_y = 298;
  pagoda(c, foot, height, tiers, paint::white);
  // The clip is in page coordinates and so has to be set before the flip below. It starts 12 under
  // the shore, which keeps the reflection off the bank. All three settings last until the function
  // returns.
  const auto on_water = c.clip(box({0, shore_y + 12}, c.size()));
  const auto upside_down = c.at({foot.x, shore_y}, Vec{1, -0.7});
  const auto dim = c.faint(0.16);
  pagoda(c, {0, 0}, height, tiers, paint::white);
}

}  // namespace

void paint_tianlong_temple(Canvas& c) {
  graded_sky(c, pale(paint::azurite, 0.55), paint::paper, 230);
  snow_peak(c,
            {{-30, 150},
             {50, 84},
             {110, 112},
             {190, 70},
             {280, 126},
             {380, 92},
             {440, 110},
             {520, 62},
             {630, 140}},
            230, 0.4);
  far_ridge(c, {{-30, 190}, {70, 160}, {190, 200}, {330, 178}, {470, 196}, {630, 160}},
            {.color = paint::azurite, .opacity = 0.42});
  far_ridge(c, {{-30, 230}, {100, 206}, {230, 226}, {340, 204}, {480, 228}, {630, 210}},
            {.color = paint::malachite, .opacity = 0.55, .depth = 90});
  mist(c, {300, 276}, 800, 50, 0.7);
  far_trees(c, {{150, 284}, {420, 282}}, 30, 0.4);
  // The water has to be down before the pagodas, since their reflections are painted onto it.
  water(c, {-30, 296}, {630, 500}, 0.3);
  bank(c, {{-30, 284}, {160, 282}, {330, 285}, {470, 282}, {630, 280}}, 24, {.ink = 0.6});
  mirrored_pagoda(c, {226, 290}, 132, 8);
  mirrored_pagoda(c, {374, 290}, 132, 8);
  // The tall pagoda comes last so that it stands in front of the pair.
  mirrored_pagoda(c, {300, 294}, 244, 14);

  constexpr Roof gilded{.tiles = mix(paint::gamboge, paint::ochre, 0.5)};
  leafy_tree(c, {584, 280}, 120, -0.1);
  slanting_wall(c, {410, 293}, {500, 296}, 18, pale(paint::red_timber, 0.2));
  const Plot shrine{{548, 294}, {-84, -6}, {42, -12}};
  terrace(c, shrine.grown(9).raised(-10), 10);
  tower(c, shrine, 42, 2, {}, gilded);
  for (const Vec at : {Vec{258, 288}, {342, 288}, {186, 287}, {420, 294}})
    thicket(c, at, {15, 6}, paint::malachite, 2);
  humped_bridge(c, {126, 312}, 104);
  // These two banks are painted over the bridge, one ending at x = 100 and the other starting at x
  // = 150, which grounds it at both sides and leaves open water between.
  bank(c, {{-30, 304}, {40, 302}, {100, 312}}, 30);
  bank(c, {{150, 312}, {190, 302}, {260, 298}}, 18);
  leafy_tree(c, {34, 314}, 128, 0.25, {.color = pale(paint::cinnabar, 0.4), .blend = Blend::cover});
  sampan(c, {430, 372}, 62, false);
  bank(c, {{-30, 410}, {90, 424}, {230, 490}}, 90);
  rushes(c, {60, 428}, 90, 62);
  dissolve(c);
}

}  // namespace lanchuan::pack
