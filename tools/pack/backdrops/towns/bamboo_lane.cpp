// A path through the bamboo to a thatched cottage.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/oblique.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

void cottage(Canvas& c, const Plot& plot, double height) {
  ground_shadow(c, plot.at(0.4, 0), 190);
  storey(c, plot, height, {.posts = pale(paint::gold, 0.1), .walls = paint::silk});
  // The eaves start at 0.8 of the wall height and hang below its top. With a height of 60 they are
  // 48 up, and the ridge is 51 above them.
  const Plot eaves = plot.raised(height * 0.8).grown(14), top = eaves.raised(height * 0.85);
  // Fills one slope between a stretch of ridge and a stretch of eave, then lays straws on it. The
  // same ridge point given twice makes the slope a triangle, as at the end of the roof.
  const auto thatch = [&](Vec ridge_from, Vec ridge_to, Vec from, Vec to, Rgb straw) {
    c.fill({ridge_from, ridge_to, to, from}, straw);
    // The number of straws follows the length of the eave, so slopes of different length are
    // equally thick: 100 along gives 160 straws.
    for (double count = (to - from).length() * 1.6; count > 0; --count) {
      // A straw covers 0.3 of the slope. One that starts at 0.8 ends at 1.1, past the eave, which
      // gives the thatch a ragged edge. Straws also darken downward, from 0.2 to 0.6.
      const double across = c.chance.between(0, 1), down = c.chance.between(0, 0.8);
      const Vec high = mix(ridge_from, ridge_to, across), low = mix(from, to, across);
      c.stroke({mix(high, low, down), mix(high, low, down + 0.3)},
               {.width = 1.2, .color = paint::umber, .opacity = 0.2 + 0.5 * down, .dry = 0.3});
    }
    c.stroke({ridge_from, from}, {.opacity = 0.6, .dry = 0.5});
  };
  // The ridge stops short of both ends, at 0.15 and 0.85, so the end slope leans inward.
  const Vec near = top.at(0.15, 0.5), far = top.at(0.85, 0.5);
  thatch(near, near, eaves.at(0, 1), eaves.corner, pale(paint::ochre, 0.2));
  thatch(far, near, eaves.at(1, 0), eaves.corner, pale(paint::gold, 0.3));
  c.stroke({near, far}, {.width = 4, .color = paint::umber, .dry = 0.4});
}

void wattle_fence(Canvas& c, Vec from, Vec to, double height) {
  Brush cane{.width = 1.7,
             .color = mix(paint::sap_green, paint::umber, 0.6),
             .taper = Taper::none,
             .dry = 0.25};
  // Pairs of canes stand 8 apart whatever the length of the fence. One 114 long gets 15 pairs.
  for (double share = 0; share <= 1; share += 8 / (to - from).length()) {
    const Vec foot = mix(from, to, share);
    // Each cane leans 9 to the side, more than the gap of 8, so it crosses its neighbours and
    // makes a lattice.
    for (const double lean : {-9.0, 9.0})
      c.stroke({foot, foot + c.chance.around({lean, -height}, {2, 3})}, cane);
  }
  cane.width = 2.2;
  // The rail comes last, over the canes, at 0.6 of their height. The brush was widened for it just
  // above.
  c.stroke(shifted({from, to}, {0, -height * 0.6}), cane);
}

// The stems stand along the line.
void grove(Canvas& c, Vec from, Vec to, int stems, double height, double opacity) {
  for (int stem = 0; stem < stems; ++stem) {
    // The half step keeps stems off the ends of the line: four stems fall at 0.125, 0.375, 0.625
    // and 0.875 before they are scattered.
    const Vec foot = c.chance.around(mix(from, to, (stem + 0.5) / stems), {8, 6});
    // The lean depends on the distance from the middle of the picture, x 300. A foot at 40 gives
    // 0.1 and one at 560 gives -0.1, so the two sides lean opposite ways.
    const double lean = (300 - foot.x) / 2600 + c.chance.around(0, 0.06);
    bamboo(c, foot, height * c.chance.between(0.75, 1.1), lean, opacity);
  }
}

}  // namespace

void paint_bamboo_lane(Canvas& c) {
  graded_sky(c, pale(paint::sap_green, 0.7), pale(paint::malachite, 0.88), 260);
  // Groves are painted from far to near, with opacity rising from 0.16 through 0.42 to 0.9. The
  // mist must stay between the first two to set the far stems back.
  grove(c, {0, 290}, {250, 276}, 9, 250, 0.16);
  grove(c, {370, 276}, {600, 290}, 9, 250, 0.16);
  for (const double x : {20.0, 130.0, 480.0, 580.0}) {
    c.wash(ellipse({x, 150}, 80, 130),
           {.color = paint::malachite, .opacity = 0.25, .soft = 40, .mottle = 0.9});
  }
  mist(c, {300, 250}, 700, 130, 0.7);
  bank(c, {{-30, 300}, {200, 290}, {420, 286}, {630, 296}}, 200,
       {.ink = 0.4, .top = paint::sap_green, .foot = paint::malachite, .tint = 0.4});
  grove(c, {470, 296}, {600, 304}, 5, 300, 0.42);
  grove(c, {20, 312}, {180, 298}, 6, 310, 0.42);
  trail(c, {{376, 300}, {330, 330}, {262, 376}, {290, 490}}, 30, 120, pale(paint::ochre, 0.7));
  for (const Vec at : {Vec{280, 290}, {520, 300}}) thicket(c, at, {34, 12}, paint::sap_green);
  cottage(c, {{440, 306}, {-122, -10}, {54, -17}}, 60);
  // The two lengths of fence leave a gap from x 304 to 388, where the trail passes through to the
  // cottage.
  wattle_fence(c, {190, 318}, {304, 322}, 27);
  wattle_fence(c, {388, 334}, {560, 326}, 30);
  pebbles(c, {200, 400}, {24, 14}, 6);
  grove(c, {0, 450}, {110, 410}, 4, 440, 0.9);
  grove(c, {540, 410}, {606, 450}, 3, 430, 0.9);
  boulder(c, {134, 408}, 70, 50, {.moss = 2});
  tussocks(c, {110, 420}, {80, 20}, 8);
  tussocks(c, {490, 410}, {80, 30}, 8);
  flurry(c, {300, 230}, {170, 120}, 14, 2.4, paint::sap_green);
  dissolve(c);
}

}  // namespace lanchuan::pack
