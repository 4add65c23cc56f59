// The yard before the escort agency, with a convoy loaded and the great flag up.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_escort_agency(Canvas& c) {
  sky(c, paint::gamboge, 0.24, 230);
  far_ridge(c, {{280, 220}, {380, 160}, {450, 184}, {540, 140}, {640, 190}}, {.opacity = 0.2});
  birds(c, {420, 92}, 3);
  far_trees(c, {{430, 262}, {600, 256}}, 36, 0.3);
  tower(c, {{60, 270}, {90, -8}, {-44, -14}}, 58, 2, {.posts = paint::timber});
  mist(c, {100, 220}, 300, 200, 0.5);
  paving(c, 284, paint::ochre, 0.26);
  leafy_tree(c, {396, 280}, 135, 0.25, {.color = paint::sap_green, .fullness = 1.3});

  constexpr Rgb brick = pale(paint::tile, 0.55);
  slanting_wall(c, {310, 300}, {520, 279}, 46, brick);
  mist(c, {540, 262}, 150, 110, 1);
  const Plot gate{{150, 318}, {172, -17}, {-52, -20}};
  terrace(c, gate.grown(12).raised(-12), 12);
  corner_hall(c, gate, 88, {.posts = paint::dark_wood, .walls = brick});
  {
    const Slant on_front(c, gate.at(0.5, 0), gate.front);
    plaque(c, "福威镖局", {0, -68}, 13, paint::lacquer);
    for (const double x : {-62.0, 62.0}) lantern(c, {x, -78}, 16);
    steps(c, {8, 30}, 88, {2, 6}, 76, 4);
  }
  slanting_wall(c, {-20, 338}, {128, 323}, 52, brick);
  stone_lion(c, {168, 352}, 62, 1);
  stone_lion(c, {322, 336}, 57, -1);
  pennant(c, {44, 384}, 268, 92, pale(paint::gamboge, 0.15), "镖");
  boulder(c, {46, 390}, 44, 20);
  loaded_cart(c, {500, 348}, 104);
  crate(c, {572, 376}, 44, paint::red_timber);
  tussocks(c, {70, 392}, {50, 8}, 5);
}

}  // namespace lanchuan::pack
