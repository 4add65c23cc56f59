/*
 * Paints one landscape in a single pass, from the sky forward to the grass in front. Order is
 * depth: what is painted later lies over what came before, so moving a call changes what hides
 * what. Distance also shows in the ink, which rises from 0.45 and 0.5 on the two middle mountains
 * to 0.85 and 0.8 on the two near ones.
 */
#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void paint_mountain_valley(Canvas& c) {
  sky(c, paint::azurite, 0.16, 170);
  far_ridge(c, {{120, 190}, {200, 120}, {250, 150}, {320, 96}, {372, 140}, {470, 180}},
            {.opacity = 0.16});
  far_ridge(c, {{170, 230}, {240, 178}, {300, 206}, {380, 160}, {470, 220}}, {.opacity = 0.26});
  birds(c, {330, 66}, 5);

  mountain(c, {470, 84}, 200, 210, {.ink = 0.45, .top = paint::azurite, .tint = 0.32});
  mountain(c, {150, 70}, 190, 220, {.ink = 0.5, .top = paint::azurite, .tint = 0.34});
  // Laid between the two pairs of mountains, so it veils the blue ones and leaves the craggy ones
  // sharp.
  mist(c, {300, 270}, 640, 110);
  mountain(c, {48, 22}, 250, 340, {.ink = 0.85, .craggy = 1.6});
  mountain(c, {572, 60}, 230, 300, {.ink = 0.8, .craggy = 1.5});
  waterfall(c, {532, 186}, 11, 140);

  mist(c, {40, 350}, 340, 150);
  water(c, {90, 322}, {640, 500});
  bank(c, {{150, 322}, {240, 312}, {330, 318}, {430, 324}}, 16, {.ink = 0.4, .tint = 0.35});
  far_trees(c, {{196, 316}, {268, 312}}, 20, 0.4);
  bank(c, {{360, 372}, {450, 350}, {540, 338}, {640, 336}}, 46, {.ink = 0.7});
  leafy_tree(c, {580, 354}, 78, -0.2,
             {.color = mix(paint::cinnabar, paint::ochre, 0.35), .blend = Blend::cover});
  leafy_tree(c, {490, 358}, 56, -0.4);
  bank(c, {{-40, 372}, {80, 378}, {190, 412}, {330, 452}, {420, 486}}, 130);
  pine(c, {52, 402}, 215, 0.35);
  boulder(c, {34, 428}, 104, 62);
  boulder(c, {108, 436}, 52, 28);
  for (const Vec at : {Vec{150, 428}, {176, 436}, {82, 446}, {250, 452}}) grass(c, at, 15);
}

}  // namespace lanchuan::pack
