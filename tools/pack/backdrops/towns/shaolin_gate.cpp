#include "backdrops/towns/places.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void paint_shaolin_gate(Canvas& c) {
  sky(c, paint::ochre, 0.16, 200);
  far_ridge(c, {{100, 170}, {220, 84}, {290, 110}, {370, 60}, {460, 130}, {560, 170}},
            {.opacity = 0.17, .depth = 90});
  mountain(c, {520, 40}, 260, 230, {.ink = 0.45, .top = paint::azurite, .tint = 0.32});
  mountain(c, {60, 70}, 240, 210, {.ink = 0.45, .tint = 0.35});
  mist(c, {300, 250}, 760, 130);
  far_trees(c, {{20, 270}, {190, 268}}, 52, 0.35);
  far_trees(c, {{420, 268}, {590, 270}}, 56, 0.35);

  constexpr Rgb temple_red = pale(paint::red_timber, 0.2);
  wall(c, -10, 205, 322, 46, temple_red);
  wall(c, 395, 610, 322, 46, temple_red);
  hall(c, {300, 320}, 200, 84, {.walls = temple_red});
  plaque(c, "少林寺", {300, 254}, 13);
  masonry(c, box({-10, 321}, {610, 352}), 8);
  steps(c, {300, 392}, 190, {300, 321}, 112, 9);

  bank(c, {{-40, 366}, {60, 362}, {150, 380}, {215, 410}}, 80, {.tint = 0.4});
  bank(c, {{385, 412}, {460, 380}, {550, 364}, {640, 368}}, 80, {.tint = 0.4});
  pine(c, {52, 410}, 270, 0.12);
  pine(c, {562, 402}, 225, -0.2);
  boulder(c, {520, 424}, 60, 30);
  for (const Vec at : {Vec{96, 420}, {130, 428}, {476, 430}}) grass(c, at, 14);
}

}  // namespace lanchuan::pack
