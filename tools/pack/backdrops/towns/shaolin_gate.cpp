// The monastery's red gate at the head of its steps, with the monks' pagodas among the trees.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void paint_shaolin_gate(Canvas& c) {
  sky(c, paint::ochre, 0.16, 200);
  far_ridge(c, {{100, 170}, {220, 84}, {290, 110}, {370, 60}, {460, 130}, {560, 170}},
            {.opacity = 0.17, .depth = 90});
  mountain(c, {520, 40}, 260, 230, {.ink = 0.45, .top = paint::azurite, .tint = 0.32});
  mountain(c, {60, 70}, 240, 210, {.ink = 0.45, .tint = 0.35});
  mist(c, {300, 250}, 760, 130);
  far_trees(c, {{400, 262}, {590, 256}}, 56, 0.35);
  // Laid before the pagodas and after the far trees, so it pales the trees and leaves the pagodas
  // clear; the tower on the left gets its own mist after it is painted.
  mist(c, {530, 200}, 240, 190, 0.6);
  pagoda(c, {556, 262}, 100, 5, paint::silk);
  pagoda(c, {506, 266}, 150, 7, paint::silk);
  tower(c, {{104, 280}, {52, -4}, {-30, -10}}, 50, 2, {}, {.ridge = 0.3});
  mist(c, {110, 230}, 220, 170, 0.35);
  leafy_tree(c, {404, 280}, 160, 0,
             {.color = paint::gamboge, .fullness = 1.3, .blend = Blend::cover});

  constexpr Rgb temple_red = pale(paint::red_timber, 0.2);
  paving(c, 316);
  // This stretch is painted before the gate, whose front reaches x = 394, so the hall covers the
  // wall's near end at x = 380.
  slanting_wall(c, {380, 298}, {612, 282}, 42, temple_red);

  const Plot gate{{222, 308}, {172, -12}, {-46, -17}};
  terrace(c, gate.grown(14).raised(-22), 22);
  corner_hall(c, gate, 78, {.walls = temple_red});
  {
    // While this lives, points are measured from the middle of the gate's front, (308, 302), and
    // follow its slope, so the plaque and steps sit square to it. The braces end it before the
    // next wall, which is given in page coordinates.
    const Slant on_front(c, gate.at(0.5, 0), gate.front);
    plaque(c, "少林寺", {0, -60}, 13);
    steps(c, {20, 62}, 130, {3, 6}, 92, 8);
  }
  slanting_wall(c, {-12, 336}, {192, 322}, 50, temple_red);
  // The pair flanks the steps; the right one is smaller and higher on the page, in keeping with a
  // front that recedes to the right.
  stone_lion(c, {226, 368}, 60, 1);
  stone_lion(c, {420, 352}, 56, -1);
  passer_by(c, {478, 330}, 38, paint::ochre, true);

  bank(c, {{-40, 376}, {60, 372}, {150, 396}, {215, 430}}, 80, {.tint = 0.4});
  pine(c, {16, 412}, 190, 0.1);
  bank(c, {{420, 440}, {500, 404}, {570, 390}, {640, 392}}, 80, {.tint = 0.4});
  boulder(c, {556, 424}, 76, 42);
  for (const Vec at : {Vec{96, 420}, {130, 428}, {496, 434}}) grass(c, at, 14);
  dissolve(c);
}

}  // namespace lanchuan::pack
