/*
 * Paints a spring valley with a stream, a small hut and blossoming trees. Depth comes from order
 * and size: hills, meadow and stream first, then the banks beside the stream, then flowers and
 * trees that grow larger towards the viewer. The big trees lend their blossom colour to the
 * drifting petals, so both change together.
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

void paint_flower_valley(Canvas& c) {
  constexpr Rgb spring = mix(paint::sap_green, paint::malachite, 0.4);
  constexpr Foliage peach{.color = pale(mix(paint::rouge, paint::cinnabar, 0.15), 0.3),
                          .fullness = 0.7,
                          .blend = Blend::cover};
  graded_sky(c, pale(paint::azurite, 0.62), mix(paint::paper, paint::white, 0.4), 200);
  far_ridge(c, {{100, 200}, {220, 130}, {310, 160}, {410, 112}, {540, 190}},
            {.color = paint::azurite});
  constexpr Stone hill{.ink = 0.4, .foot = paint::gamboge, .tint = 0.6, .craggy = 0};
  rock_face(c, {{-60, 170}, {30, 116}, {120, 138}, {200, 200}, {310, 250}}, 290, hill);
  rock_face(c, {{290, 256}, {400, 196}, {480, 150}, {570, 132}, {660, 170}}, 290, hill);
  // Naming Vec on the first element fixes the list's type, which could not be deduced from bare
  // braces alone.
  for (const Vec at : {Vec{150, 206}, {196, 232}, {70, 180}, {400, 226}, {446, 200}, {360, 250}})
    thicket(c, at, {22, 8}, pale(paint::rouge, 0.45), 1.8);
  plain(c, {{-20, 258}, {160, 266}, {320, 262}, {620, 254}}, pale(spring, 0.58),
        pale(mix(spring, paint::gamboge, 0.4), 0.72), 0.2);
  // The stream begins at y 263, on the meadow's far edge, and runs to y 495. The banks that follow
  // leave it a gap between x 268 and 350.
  brook(c, {{310, 263}, {262, 284}, {340, 316}, {280, 380}, {350, 495}}, 14, 190,
        pale(paint::azurite, 0.62));
  mist(c, {260, 260}, 620, 44);
  constexpr Stone lea{.ink = 0.6, .foot = paint::gamboge, .tint = 0.65};
  bank(c, {{-40, 312}, {90, 318}, {190, 336}, {268, 352}}, 60, lea);
  bank(c, {{350, 366}, {450, 336}, {640, 322}}, 60, lea);
  bank(c, {{-40, 392}, {100, 398}, {250, 452}}, 80, lea);

  // The hermit's hut and his hives.
  block(c, box({412, 244}, {492, 288}), paint::plaster);
  block(c, box({424, 256}, {442, 288}), paint::dark_wood);
  lattice(c, {456, 256}, {480, 274});
  // The roof follows the walls and is wider than they are, 104 against 80, so it overhangs them by
  // 12 on both sides.
  straw_shelter(c, {452, 288}, 104, 44);
  for (const double x : {372.0, 392.0}) {
    // A hive is 16 wide, so the pair covers x 364 to 380 and 384 to 400, which stops short of the
    // hut's wall at 412.
    form(c, curve({{x - 8, 296}, {x - 6, 283}, {x, 278}, {x + 6, 283}, {x + 8, 296}}),
         paint::gamboge);
    for (const double y : {284.0, 288.0, 292.0}) rule(c, {{x - 6, y}, {x + 6, y}}, 0.6, 0.5);
  }
  leafy_tree(c, {176, 292}, 84, 0.2, {.color = pale(paint::rouge, 0.55), .blend = Blend::cover});
  // The last argument of these drifts rises as they come nearer, from 1.5 around y 304 to 3.6
  // around y 430.
  flower_drift(c, {190, 304}, {64, 9}, paint::gamboge, 1.5);
  flower_drift(c, {450, 310}, {74, 10}, paint::rouge, 1.5);
  leafy_tree(c, {62, 356}, 236, 0.3, peach);
  leafy_tree(c, {574, 350}, 196, -0.05, peach);
  flower_drift(c, {160, 356}, {70, 18}, mix(paint::rouge, paint::azurite, 0.55), 2.3);
  flower_drift(c, {470, 372}, {90, 20}, paint::gamboge, 2.5);
  boulder(c, {214, 416}, 52, 24);
  flower_drift(c, {70, 430}, {110, 34}, mix(paint::rouge, paint::cinnabar, 0.4), 3.6);
  flower_drift(c, {540, 446}, {90, 26}, paint::white, 3.6);
  flurry(c, {300, 250}, {290, 170}, 70, 2.6, peach.color);
}

}  // namespace lanchuan::pack
