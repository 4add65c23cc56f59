// The gate under Black Cliff by night. The only way up is the basket.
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

namespace lanchuan::pack {
namespace {

// The foot of the sky, the mist and the far edge of the plain share this colour, so they run into
// each other without a seam. Change it here and not at one use.
constexpr Rgb night_air = pale(mix(paint::indigo, paint::grey_ink, 0.5), 0.52);
constexpr Crag basalt{.color = pale(deep(paint::indigo, 0.55), 0.25),
                      .shade = paint::ink,
                      .slab = {30, 120},
                      .moss = 0.2};

void hoist(Canvas& c, Vec anchor, double drop) {
  // The basket hangs straight below the pulley. An anchor at {450, 112} with a drop of 84 puts the
  // pulley at {404, 104} and the basket at {404, 188}. The drop must be more than 22, the height
  // of the basket's slings.
  const Vec pulley = anchor + Vec{-46, -8}, basket = pulley + Vec{0, drop};
  rule(c, {anchor + Vec{10, 0}, pulley - Vec{6, 0}}, 3.4, 0.95);
  rule(c, {anchor + Vec{6, 30}, pulley + Vec{8, 0}}, 2.2, 0.95);
  rule(c, {pulley, basket - Vec{0, 22}}, 1, 0.9);
  rule(c, {basket - Vec{12, 0}, basket - Vec{0, 22}, basket + Vec{12, 0}});
  form(c, arc(basket, 13, 18, 0, 180), paint::ochre);
  // The woven bands narrow with the bowl, from 11.8 at the top one to 9.4 at the lowest.
  for (const double y : {4.0, 8.0, 12.0})
    rule(c, arc(basket + Vec{0, y}, 13 - y * 0.3, 2, 0, 180), 0.6);
}

void beacon(Canvas& c, Vec foot) {
  masonry(c, {foot - Vec{11, 0}, foot - Vec{8, 30}, foot + Vec{8, -30}, foot + Vec{11, 0}}, 6,
          basalt.color);
  // The flame is painted before the bowl, which then covers its root.
  flame(c, foot - Vec{0, 36}, 20, 30);
  form(c, arc(foot - Vec{0, 39}, 15, 10, 0, 180), paint::lacquer);
}

}  // namespace

void paint_black_cliff_gate(Canvas& c) {
  graded_sky(c, pale(deep(paint::indigo, 0.5), 0.15), night_air, 300);
  orb(c, {176, 128}, 27, pale(paint::gamboge, 0.6));
  cloud_streak(c, {190, 144}, 200, paint::grey_ink);
  far_ridge(c, {{60, 260}, {150, 190}, {230, 220}, {320, 150}, {440, 220}},
            {.color = paint::ink, .opacity = 0.3});
  // The tower goes in before the crag, so that the rock hides its base and it seems to stand
  // behind the edge.
  tower(c, {{524, 104}, {-48, -3}, {30, -6}}, 26, 2, {.walls = paint::gamboge},
        {.tiles = deep(paint::tile, 0.6), .curl = 1.6});
  crag(c,
       {{396, 340},
        {424, 250},
        {448, 190},
        {440, 136},
        {456, 100},
        {540, 102},
        {620, 84},
        {620, 340}},
       basalt);
  // The anchor lies on the crag's outline, between {440, 136} and {456, 100}. If those corners
  // move, the anchor must move too or the beam will hang in the air.
  hoist(c, {450, 112}, 84);
  crag(c, {{-20, 340}, {-20, 110}, {40, 128}, {70, 190}, {112, 226}, {150, 340}}, basalt);
  leafy_tree(c, {46, 140}, 96, 0.6, {.fullness = 0});
  mist(c, {300, 300}, 860, 110, 0.85, night_air);

  plain(c, {{-20, 324}, {300, 316}, {620, 326}}, night_air, pale(deep(paint::indigo, 0.5), 0.35));
  halo(c, {300, 310}, 150, paint::gamboge, 0.22);
  for (const double side : {-1.0, 1.0}) {
    // The wall on each side falls from 46 high by the gate to 36 at its outer end.
    const Vec inner{300 + side * 80, 322}, outer{300 + side * 190, 326};
    masonry(c, {inner, inner - Vec{0, 46}, outer - Vec{0, 36}, outer}, 7, basalt.color);
  }
  pennant(c, {128, 334}, 124, 44, paint::cinnabar, "日");
  pennant(c, {474, 334}, 124, 44, paint::cinnabar, "月");
  archway(c, {300, 324}, 176, "日月神教", deep(paint::cinnabar, 0.4), deep(paint::tile, 0.55));
  stairway(c, {{300, 486}, {300, 328}}, 200, 84);
  // The shade over the stair comes before the two shoulders of rock, so it darkens the steps and
  // leaves the rock its own colour. The rock then covers the edges of the shade.
  c.wash(box({150, 322}, {450, 490}), {.color = paint::indigo, .opacity = 0.35, .soft = 20});
  // The stair is cut between two shoulders of rock.
  crag(c, {{-20, 490}, {-20, 316}, {90, 332}, {180, 326}, {256, 330}, {240, 400}, {212, 490}},
       basalt);
  crag(c, {{388, 490}, {364, 410}, {344, 330}, {430, 326}, {520, 334}, {620, 312}, {620, 490}},
       basalt);
  // Placed 118 to either side of the middle, and painted after the rock they stand on.
  for (const double x : {182.0, 418.0}) beacon(c, {x, 338});
  // The last mists lie over the feet of the rocks. Anything added in front of them would stand out
  // sharp.
  mist(c, {120, 470}, 520, 150, 0.8, night_air);
  mist(c, {520, 450}, 420, 130, 0.7, night_air);
}

}  // namespace lanchuan::pack
