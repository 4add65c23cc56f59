// The terrace of the great hall, above the clouds, with the golden summit beyond.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

constexpr Roof glazed{.tiles = mix(paint::malachite, paint::azurite, 0.35)};
constexpr Rgb temple_red = pale(paint::red_timber, 0.15);

// The two fishes, inlaid in the paving.
void taiji(Canvas& c, Vec centre, double radius) {
  // The figure is drawn as a circle of radius 100 and scaled here, with y at 0.3 so that it lies
  // on the floor: a radius of 110 comes out 110 to either side and 33 up and down.
  const auto flat = c.at(centre, Vec{1, 0.3} * (radius / 100));
  const Wash dark{.color = paint::indigo, .opacity = 0.3, .mottle = 0.7};
  // The outline takes the lower half circle from right to left, rises over the left small circle
  // to the centre, then dips under the right one. The last arc has to run from 180 down to 0; run
  // the other way it would bulge upwards and spoil the S.
  c.wash_shape({arc({0, 0}, 100, 100, 0, 180) + arc({-50, 0}, 50, 50, 180, 360) +
                arc({50, 0}, 50, 50, 180, 0)},
               dark);
  c.wash(ellipse({50, 0}, 13, 13), dark);
  // The dark head is on the left, so the pale eye goes there, and only after the wash that it has
  // to cover.
  c.fill(ellipse({-50, 0}, 13, 13), paint::paper);
  for (const double ring : {100.0, 116.0}) rule(c, closed(ellipse({0, 0}, ring, ring)), 2.2, 0.5);
}

}  // namespace

void paint_wudang(Canvas& c) {
  graded_sky(c, pale(mix(paint::azurite, paint::rouge, 0.25), 0.6), paint::paper, 240);
  far_ridge(c, {{-20, 170}, {50, 110}, {120, 160}, {200, 130}, {300, 190}}, {.opacity = 0.22});
  mountain(c, {452, 58}, 230, 250, {.ink = 0.6, .top = paint::azurite, .craggy = 1.8});
  hall(c, {452, 62}, 22, 12, {.posts = paint::gold}, {.tiles = paint::gamboge});
  mountain(c, {584, 130}, 150, 170, {.ink = 0.5, .top = paint::azurite, .tint = 0.4});
  mountain(c, {130, 132}, 170, 170, {.ink = 0.45, .top = paint::azurite, .tint = 0.4});
  birds(c, {200, 64}, 3, 5);
  mist(c, {300, 280}, 900, 120, 1, paint::white);

  paving(c, 316, paint::grey_ink, 0.14);
  // The railings stop at x = 190 and start again at 410, leaving the gap that the hall's terrace,
  // painted next, fills.
  railing(c, {-6, 320}, {190, 316}, 20, paint::plaster);
  railing(c, {410, 316}, {606, 320}, 20, paint::plaster);
  const Plot great_hall{{222, 296}, {176, -7}, {-40, -16}};
  terrace(c, great_hall.grown(20).raised(-24), 24);
  tower(c, great_hall, 58, 2, {.bays = 5, .walls = temple_red}, glazed);
  plaque(c, "紫霄宫", {310, 250}, 10);
  steps(c, {316, 348}, 100, {312, 302}, 72, 8);
  taiji(c, {316, 408}, 110);
  temple_censer(c, {430, 356}, 44);
  pine(c, {26, 372}, 250, 0.3);
  boulder(c, {34, 388}, 90, 42, {.top = paint::azurite});
  dissolve(c);
}

}  // namespace lanchuan::pack
