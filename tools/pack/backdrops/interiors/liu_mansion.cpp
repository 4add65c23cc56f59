// The Liu mansion, dressed in red for the day when its master washes his hands of the sword.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

// Drawn in small units about its foot and enlarged 2.1 times, so the rim's half width of 27
// becomes about 57 on the sheet. The glow comes first to lie behind the metal.
void golden_basin(Canvas& c, Vec foot) {
  const auto here = c.at(foot, 2.1);
  glow(c, {0, -12}, 52, 0.7);
  turned(c, {{27, -16}, {22, -13}, {18, -5}, {10, -1.5}, {11, 0}}, paint::gamboge);
  // The rim's ellipse must match the first point of the profile above, {27, -16}; the water, with
  // a half width of 21, leaves a ring of metal round it.
  form(c, ellipse({0, -16}, 27, 5.2), pale(paint::gamboge, 0.3), 0.5);
  form(c, ellipse({0, -15.6}, 21, 3.4), pale(paint::azurite, 0.6), 0.3);
  for (const double x : {-11.0, -1.0, 9.0}) cloud_curl(c, {x, -7}, 6, paint::umber, 0.7);
}

}  // namespace

void paint_liu_mansion(Canvas& c) {
  const Room room{.floor_y = 274};
  const Rgb red = pale(paint::cinnabar, 0.06);
  // The courtyard, seen from under the porch.
  sky(c, paint::azurite, 0.2, 200);
  far_ridge(c, {{100, 170}, {220, 104}, {300, 140}, {410, 96}, {520, 170}}, {.opacity = 0.2});
  {
    // The block ends the faintness after the distant tree, wall and hall, so the mist and the
    // garden in front keep their full strength.
    const auto afar = c.faint(0.8);
    leafy_tree(c, {440, 230}, 140, 0.1);
    wall(c, -10, 610, 252, 50);
    hall(c, {300, 254}, 130, 62);
  }
  mist(c, {300, 250}, 420, 60, 0.6);
  leafy_tree(c, {92, 272}, 170, 0.25,
             {.color = mix(paint::gamboge, paint::ochre, 0.3), .blend = Blend::cover});
  boulder(c, {512, 276}, 60, 74);
  bamboo(c, {548, 276}, 170, -0.15);
  // The garden's feet at 272 and 276 lie about the floor's edge at 274, so the floor is painted
  // over them and hides the join.
  flooring(c, room);
  railing(c, {0, 286}, {160, 286}, 36);
  railing(c, {440, 286}, {600, 286}, 36);
  carpet(c, room, {300, 275}, 130, 2.8, red);
  rafters(c, room, 18);
  painted_beam(c, 22, 20, pale(paint::indigo, 0.15), paint::gold);
  // The pillars mirror each other about x = 300, and the swags below are hung from the same four x
  // values; change both together.
  for (const double x : {20.0, 164.0, 436.0, 580.0}) pillar(c, {x, 298}, 19, 256);
  swags(c, {20, 46}, {164, 46}, 1, 34, red);
  swags(c, {436, 46}, {580, 46}, 1, 34, red);
  // The middle span is 272 wide and takes two swags of 136, close to the single ones of 144 at the
  // sides.
  swags(c, {164, 46}, {436, 46}, 2, 26, red);
  plaque(c, "金盆洗手", {300, 34}, 19, paint::lacquer);
  for (const double x : {196.0, 404.0}) lantern(c, {x, 62}, 28, 22);
  draped_table(c, room, {300, 344}, 130, 58, deep(red, 0.2));
  // The cloth's top lies at 344 - 58 = 286, so a foot at 281 sets the basin a little back from the
  // front edge.
  golden_basin(c, {300, 281});
  for (const double side : {-1.0, 1.0}) {
    chair(c, {300 + side * 166, 346}, 84);
    // The outer chairs stand nearer, so they are larger, lower on the sheet and drawn after the
    // inner pair.
    chair(c, {300 + side * 228, 384}, 102);
  }
}

}  // namespace lanchuan::pack
