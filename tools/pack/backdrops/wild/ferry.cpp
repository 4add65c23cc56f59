/*
 * Paints a river crossing at dusk, with a plank jetty, a moored boat and a near bank under hanging
 * strands. It works from the sky forward, and the water's base colour is laid opaquely over the
 * feet of the far hills to give a level horizon. The jetty goes in before the near bank, so the
 * ground buries its landward end.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_ferry(Canvas& c) {
  constexpr Rgb evening = pale(mix(paint::gamboge, paint::cinnabar, 0.22), 0.5);
  graded_sky(c, pale(paint::indigo, 0.6), evening, 190);
  orb(c, {340, 168}, 24, mix(paint::cinnabar, paint::gamboge, 0.2));
  cloud_streak(c, {390, 140}, 260, pale(paint::ochre, 0.7), 0.8);
  far_ridge(c, {{60, 206}, {170, 168}, {250, 190}, {350, 208}}, {.opacity = 0.35, .depth = 36});
  far_ridge(c, {{340, 208}, {440, 180}, {520, 150}, {640, 176}}, {.opacity = 0.4, .depth = 44});
  c.wash(box({-10, 212}, {610, 490}), {.color = pale(evening, 0.35),
                                       .opacity = 1,
                                       .mottle = 0.1,
                                       .turns_to = pale(paint::azurite, 0.55),
                                       .turning = {{0, 212}, {0, 440}},
                                       .blend = Blend::cover});
  water(c, {-20, 220}, {620, 490}, 0.14);
  // The sun's path on the water lies under the sun, at x 340. From y 218 to 308 the width grows
  // from 50 to 95 and the last argument falls from 0.9 to about 0.21; past y 335 it would drop
  // below zero.
  for (double y = 218; y < 310; y += 9)
    cloud_streak(c, {340, y}, 50 + (y - 218) * 0.5, mix(paint::cinnabar, paint::gamboge, 0.6),
                 0.9 - (y - 218) / 130);
  bank(c, {{390, 216}, {500, 208}, {640, 212}}, 10,
       {.ink = 0.6, .top = paint::indigo, .air = evening});
  far_trees(c, {{450, 211}, {600, 210}}, 13, 0.45);
  sampan(c, {246, 226}, 34, true);
  sampan(c, {430, 238}, 50, true);
  birds(c, {380, 72}, 8, 3.6);

  sampan(c, {400, 326}, 170, false);
  for (double x = 150; x < 310; x += 38) {
    // The reflection starts two units above the post's foot and is painted first, so that the post
    // covers the join.
    c.stroke({{x, 346}, {x + 1, 376}},
             {.width = 5, .color = paint::indigo, .opacity = 0.3, .taper = Taper::tip, .dry = 0.5});
    block(c, box({x - 3, 316}, {x + 3, 348}), paint::dark_wood);
  }
  block(c, {{90, 306}, {296, 304}, {314, 322}, {90, 326}}, pale(paint::timber, 0.3));
  block(c, {{90, 326}, {314, 322}, {314, 327}, {90, 331}}, paint::timber);
  // The seams lean more towards the right to match the deck's slanted end: by 0.85 at x 100 but by
  // 17 at x 290.
  for (double x = 100; x < 296; x += 10) rule(c, {{x, 305}, {x + (x - 90) * 0.085, 324}}, 0.7, 0.5);
  block(c, box({286, 222}, {290, 310}), paint::dark_wood);
  rule(c, {{288, 228}, {264, 228}}, 2.4, 0.9);
  lantern(c, {268, 228}, 17);
  rule(c, curve({{290, 296}, {302, 306}, {316, 302}}), 1.2);

  // Just the shoreline is smoothed; the appended corner stays sharp and takes the outline round
  // the bottom left.
  flat_ground(c,
              curve({{-20, 290}, {80, 294}, {136, 322}, {130, 370}, {210, 420}, {260, 495}}) +
                  Path{{-20, 495}},
              pale(paint::sap_green, 0.35), pale(paint::ochre, 0.5), 1);
  tall_trunk(c, {40, 350}, 30, 0.05, pale(paint::umber, 0.2));
  hanging_strands(c, {{-10, -8}, {210, -8}}, 170, 34, pale(paint::sap_green, 0.2));
  hanging_strands(c, {{-10, 20}, {90, 60}, {140, 0}}, 210, 24, paint::sap_green);
  standing_stone(c, "渡口", {96, 372}, 70);
  rushes(c, {200, 440}, 70, 70);
  rushes(c, {540, 480}, 130, 120);
}

}  // namespace lanchuan::pack
