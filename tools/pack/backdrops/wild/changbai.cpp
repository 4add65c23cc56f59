/*
 * Paints a snowbound crater lake ringed by peaks, with footprints leading down towards the viewer.
 * The scene is built from back to front on one canvas, and the lake goes in before the mist and
 * the snowfield that close over its edges. One pale blue serves the sky, the snowfield and the
 * drifts, so a change to it shifts all three.
 */
#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_changbai(Canvas& c) {
  constexpr Rgb blue_snow = mix(paint::white, paint::azurite, 0.2);
  graded_sky(c, pale(mix(paint::indigo, paint::grey_ink, 0.5), 0.32), blue_snow, 270);
  snow_peak(c, {{110, 200}, {200, 104}, {236, 126}, {310, 54}, {366, 112}, {404, 92}, {500, 200}},
            270, 0.65);
  // These nearer ridges both fall to y 256, at x 290 and 320, which leaves the highest summit, at
  // x 310, in view.
  snow_peak(c, {{-30, 160}, {44, 92}, {96, 146}, {140, 128}, {216, 212}, {290, 256}}, 280);
  snow_peak(c, {{320, 256}, {410, 190}, {470, 122}, {516, 150}, {566, 84}, {640, 150}}, 280);
  // The lake in the crater never freezes over.
  c.wash(blob({{90, 280}, {200, 260}, {400, 258}, {520, 278}, {420, 322}, {200, 322}}),
         {.color = mix(paint::azurite, paint::malachite, 0.2),
          .opacity = 0.6,
          .wobble = 3,
          .mottle = 0.45,
          .cloud = {110, 7}});
  for (const Vec at : {Vec{240, 274}, {370, 286}, {290, 296}})
    cloud_streak(c, at, 90, paint::white);
  mist(c, {300, 254}, 620, 44, 0.9, paint::white);
  far_trees(c, {{40, 280}, {150, 266}}, 22, 0.5);
  far_trees(c, {{460, 266}, {570, 278}}, 22, 0.5);
  plain(c, {{-20, 282}, {120, 292}, {280, 316}, {440, 304}, {620, 280}}, blue_snow, paint::white,
        0.35);
  constexpr Stone drift{.ink = 0.4,
                        .top = paint::azurite,
                        .foot = blue_snow,
                        .tint = 0.4,
                        .moss = 0,
                        .air = paint::white};
  bank(c, {{340, 356}, {480, 328}, {640, 318}}, 50, drift);
  bank(c, {{-40, 356}, {100, 368}, {260, 416}}, 70, drift);
  // Within each pair of firs the smaller, farther one comes first.
  snowy_fir(c, {112, 322}, 100);
  snowy_fir(c, {44, 392}, 240);
  snowy_fir(c, {478, 312}, 56);
  snowy_fir(c, {506, 318}, 80);
  leafy_tree(c, {572, 384}, 170, -0.5,
             {.color = paint::cinnabar, .fullness = 0.1, .blend = Blend::cover});
  // Someone has come this way.
  double side = 1;
  // Stride, spread and print size grow with t, because the curve runs from far to near: the first
  // print lies 3 to the side with radii 2 by 1, and halfway along these become 6 and 3.5 by 2. The
  // sign of side flips after each pass to alternate the feet.
  for (double t = 0; t < 1; t += 0.035 + 0.04 * t, side = -side) {
    const Vec at = along(curve({{330, 322}, {290, 356}, {320, 410}, {250, 476}}), t);
    c.wash(ellipse(at + Vec{side * (3 + 6 * t), 0}, 2 + 3 * t, 1 + 2 * t),
           {.color = paint::indigo, .opacity = 0.3, .soft = 0.6});
  }
  flurry(c, {300, 240}, {300, 240}, 420, 2.4, paint::white);
}

}  // namespace lanchuan::pack
