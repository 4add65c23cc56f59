/*
 * Paints a school hall high on a granite shoulder, reached by a long stair from a railed terrace.
 * The far peaks come first and lose their feet in a wide mist; the near cliff, hall and stair
 * follow, then a second mist and the terrace in front. The stair has two flights, which must agree
 * with each other, with the hall's foot and with the gap in the railing.
 */
#include "backdrops/wild/places.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_huashan(Canvas& c) {
  graded_sky(c, pale(paint::azurite, 0.55), paint::paper, 230);
  far_ridge(c, {{-40, 170}, {30, 96}, {80, 130}, {150, 70}, {230, 160}}, {.opacity = 0.2});
  far_ridge(c, {{420, 160}, {500, 80}, {550, 124}, {640, 90}}, {.opacity = 0.2});

  mountain(c, {420, 56}, 150, 220, {.ink = 0.4, .top = paint::azurite, .craggy = 2});
  mountain(c, {70, 120}, 170, 200, {.ink = 0.45, .top = paint::azurite, .tint = 0.35, .craggy = 2});

  // White granite in sheer slabs, like the petals of a lotus.
  constexpr Crag far{
      .color = mix(paint::paper, paint::azurite, 0.1), .ink = 0.62, .slab = {30, 120}, .moss = 0.3};
  crag(c, {{110, 330}, {132, 170}, {160, 104}, {196, 88}, {226, 130}, {250, 330}}, far);
  crag(
      c,
      {{190, 330}, {226, 150}, {256, 56}, {300, 22}, {342, 34}, {366, 100}, {410, 150}, {440, 330}},
      far);
  far_trees(c, {{268, 48}, {300, 25}, {340, 36}}, 15, 0.6);
  far_trees(c, {{164, 104}, {198, 90}}, 13, 0.5);
  mist(c, {270, 290}, 800, 230, 1);

  // The school stands on a shoulder, at the head of a stair cut in the rock.
  constexpr Crag near{.color = pale(paint::silk, 0.3), .ink = 0.9, .slab = {40, 110}, .moss = 0.35};
  crag(c, {{500, 200}, {530, 70}, {566, 26}, {615, 14}, {615, 200}}, near);
  far_trees(c, {{420, 146}, {540, 144}}, 44, 0.6);
  crag(c, {{350, 400}, {380, 260}, {396, 170}, {414, 144}, {615, 140}, {615, 400}}, near);
  {
    // Inside this block the origin is the hall's foot on the ledge and lengths shrink to 0.45, so
    // a width of 190 comes out as 85.5. The frame ends with the block, before the stair is placed
    // at full scale.
    const auto far_off = c.at({474, 146}, 0.45);
    hall(c, {0, 0}, 190, 72);
    plaque(c, "华山派", {0, -56}, 17);
  }
  // The flights share the point (452, 232) and the width 30 there, so a change to one must be made
  // in both.
  steps(c, {452, 232}, 30, {474, 146}, 20, 17);
  steps(c, {404, 350}, 50, {452, 232}, 30, 18);
  pine(c, {388, 232}, 56, -1.1);
  pine(c, {572, 144}, 64, -0.2);
  mist(c, {260, 345}, 620, 110, 0.95);
  birds(c, {290, 256}, 4);

  plain(c, {{-20, 352}, {300, 348}, {620, 352}}, paint::dressed_stone, pale(paint::silk, 0.4));
  // The two runs leave an opening from x 366 to 442, centred on the stair's foot at 404.
  railing(c, {-6, 356}, {366, 356}, 30, paint::dressed_stone);
  railing(c, {442, 356}, {606, 356}, 30, paint::dressed_stone);
  bank(c, {{-40, 388}, {70, 392}, {170, 430}, {250, 486}}, 100);
  bank(c, {{400, 470}, {500, 416}, {640, 394}}, 90);
  pine(c, {34, 410}, 290, 0.2);
  boulder(c, {566, 424}, 96, 52);
  tussocks(c, {500, 430}, {30, 8}, 3);
  tussocks(c, {90, 424}, {30, 8}, 3);
}

}  // namespace lanchuan::pack
