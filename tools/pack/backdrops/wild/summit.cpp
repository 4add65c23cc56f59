/*
 * Paints a flat mountain top above a sea of cloud at dawn, from the sky forward to the mist in
 * front. Two colours, `dawn` and `shade`, are mixed in varying strength for the billows, and the
 * distant peaks take a paler `dawn` as their air.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_summit(Canvas& c) {
  constexpr Rgb dawn = mix(paint::white, paint::gamboge, 0.36);
  constexpr Rgb shade = pale(mix(paint::rouge, paint::azurite, 0.6), 0.48);
  graded_sky(c, pale(mix(paint::rouge, paint::azurite, 0.4), 0.4), dawn, 200);
  orb(c, {150, 186}, 30, mix(paint::cinnabar, paint::gamboge, 0.3));
  cloud_streak(c, {110, 130}, 240, dawn);
  cloud_streak(c, {420, 84}, 300, dawn, 0.6);
  far_ridge(c, {{200, 220}, {260, 184}, {300, 200}, {340, 180}, {410, 220}},
            {.opacity = 0.3, .depth = 40});

  constexpr Stone isle{.ink = 0.6,
                       .top = paint::indigo,
                       .foot = paint::rouge,
                       .craggy = 1.7,
                       .air = pale(dawn, 0.5)};
  // Cloud and peaks take turns, so that a peak rises from the billows painted after it. The rows
  // move down from 214 to 392 while the figure beside them grows from 12 to 46, which brings them
  // nearer.
  billows(c, 214, 12, dawn, pale(shade, 0.3));
  mountain(c, {400, 166}, 100, 110, isle);
  billows(c, 240, 18, mix(dawn, paint::white, 0.4), pale(shade, 0.15));
  mountain(c, {46, 168}, 140, 150, isle);
  billows(c, 278, 26, mix(dawn, paint::white, 0.6), shade);
  billows(c, 326, 36, paint::white, shade);
  billows(c, 392, 46, paint::white, shade);
  birds(c, {270, 124}, 5);

  constexpr Crag rock{.color = pale(mix(paint::ochre, paint::rouge, 0.25), 0.45)};
  crag(c, {{60, 495}, {84, 410}, {70, 352}, {615, 330}, {615, 495}}, rock);
  // Painted over the crag and reaching above it, to y = 300 against 330 on the right, so that the
  // crag shows as the drop below the level ground.
  flat_ground(c,
              {{66, 352},
               {150, 322},
               {330, 308},
               {615, 300},
               {615, 410},
               {420, 420},
               {250, 404},
               {130, 384}},
              rock.color, pale(dawn, 0.5), 1);
  pine(c, {572, 330}, 230, -0.4);
  standing_stone(c, "华山论剑", {478, 340}, 116);
  boulder(c, {150, 352}, 54, 26);
  tussocks(c, {360, 360}, {210, 30}, 7);
  mist(c, {60, 470}, 320, 120, 0.95, paint::white);
}

}  // namespace lanchuan::pack
