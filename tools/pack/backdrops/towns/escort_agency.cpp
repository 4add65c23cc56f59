// The yard before the escort agency, with a convoy loaded and the great flag up.
#include "backdrops/towns/places.hpp"
#include "parts/furniture.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_escort_agency(Canvas& c) {
  sky(c, paint::azurite, 0.3, 210);
  far_ridge(c, {{-30, 150}, {80, 96}, {170, 130}, {290, 90}, {420, 160}}, {.opacity = 0.15});
  far_ridge(c, {{280, 220}, {380, 160}, {450, 184}, {540, 140}, {640, 190}}, {.opacity = 0.2});
  birds(c, {330, 54}, 3);

  // The first store names its type so that the list can be deduced as plots; the second may then
  // use plain braces. Both come before the mist, which pales them.
  for (const Plot& store :
       {Plot{{20, 290}, {90, -8}, {-44, -14}}, {{490, 270}, {84, -8}, {-36, -12}}})
    gabled_house(c, store, 48, {.posts = paint::timber});
  mist(c, {300, 250}, 1000, 170, 0.5);
  paving(c, 284, paint::ochre, 0.26);
  leafy_tree(c, {410, 280}, 165, 0.25, {.color = pale(paint::malachite, 0.1)});

  constexpr Rgb brick = pale(paint::tile, 0.55);
  slanting_wall(c, {310, 300}, {620, 272}, 44, brick);
  const Plot gate{{150, 318}, {172, -17}, {-52, -20}};
  // The terrace is lowered by its own height of 12, so its top meets the floor of the hall. It
  // also stands out 12 beyond the walls.
  terrace(c, gate.grown(12).raised(-12), 12);
  corner_hall(c, gate, 88, {.posts = paint::dark_wood, .walls = brick});
  {
    // Sign, lanterns and steps are placed from the middle of the gate's front, so they move with
    // the plot.
    const Slant on_front(c, gate.at(0.5, 0), gate.front);
    plaque(c, "福威镖局", {0, -68}, 13, paint::lacquer);
    for (const double x : {-62.0, 62.0}) lantern(c, {x, -78}, 16);
    steps(c, {8, 30}, 88, {2, 6}, 76, 4);
  }
  // Painted after the hall, since this wall comes forward to the left of it.
  slanting_wall(c, {-20, 338}, {128, 323}, 52, brick);
  // The last number turns the pair to face opposite ways. The right one stands further back and is
  // smaller, 57 against 62.
  stone_lion(c, {168, 352}, 62, 1);
  stone_lion(c, {322, 336}, 57, -1);
  pennant(c, {40, 384}, 290, 68, pale(paint::gamboge, 0.15), "镖");
  // The boulder covers the foot of the flagpole, so it has to follow it.
  boulder(c, {46, 390}, 44, 20);
  spear_rack(c, {392, 304}, 48, 64);
  loaded_cart(c, {500, 348}, 104);

  tussocks(c, {70, 392}, {50, 8}, 5);
  dissolve(c);
}

}  // namespace lanchuan::pack
