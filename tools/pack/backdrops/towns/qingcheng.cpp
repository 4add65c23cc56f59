// A Taoist retreat in wet green woods, with a long stair up to its gate.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/trees.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

// The near mountain, the rock face, the bank and the boulders share this stone, so they read as
// one mass; the farther mountain is given its own fainter ink.
constexpr Stone mossy{.ink = 0.85,
                      .top = deep(paint::malachite, 0.15),
                      .foot = paint::sap_green,
                      .tint = 0.65,
                      .moss = 2};
constexpr Facade dark_front{.posts = paint::dark_wood};
constexpr Roof swept{.tiles = mix(paint::tile, paint::malachite, 0.3), .curl = 1.5};

}  // namespace

void paint_qingcheng(Canvas& c) {
  sky(c, paint::malachite, 0.3, 300);
  far_ridge(c, {{100, 170}, {190, 80}, {260, 120}, {340, 70}, {450, 150}},
            {.color = deep(paint::malachite, 0.3), .opacity = 0.22, .depth = 110});
  mountain(c, {60, 70}, 250, 240, {.ink = 0.5, .tint = 0.5, .craggy = 0.6});
  mountain(c, {540, 14}, 300, 290, mossy);
  waterfall(c, {84, 160}, 9, 110);
  mist(c, {270, 230}, 460, 130);
  far_trees(c, {{130, 290}, {330, 270}}, 62, 0.3);

  const Plot retreat{{506, 208}, {-70, -7}, {38, -11}};
  rock_face(c, {{340, 300}, {392, 232}, {440, 212}, {560, 206}, {640, 230}}, 390, mossy);
  // The terrace is set 14 lower than the retreat and is 14 deep, so its top meets the floor of the
  // tower; change the two numbers together.
  terrace(c, retreat.grown(10).raised(-14), 14);
  tower(c, retreat, 35, 2, dark_front, swept);
  // Only the first element spells out Vec, which gives the list its type; the bare braces after it
  // are then converted.
  for (const Vec at : {Vec{578, 208}, {402, 232}, {548, 232}})
    thicket(c, at, {30, 15}, deep(paint::malachite, 0.25));
  for (const Vec at : {Vec{372, 276}, {500, 286}, {560, 280}})
    leafy_tree(c, at, 62, 0, {.color = paint::malachite, .fullness = 1.3});
  mist(c, {500, 300}, 330, 60, 0.8);
  bank(c, {{-30, 330}, {120, 318}, {300, 306}, {460, 316}, {630, 330}}, 150, mossy);
  stairway(c, curve({{300, 318}, {348, 290}, {420, 266}, {466, 222}}), 52, 24);
  // Both flights run from near to far, so their widths shrink. This one ends 54 wide close to
  // where the upper one begins at 52, and the archway is painted afterwards over the join.
  stairway(c, curve({{250, 486}, {222, 420}, {240, 366}, {280, 324}}), 110, 54);
  archway(c, {280, 322}, 132, "青城山", paint::dark_wood, swept.tiles);

  // Rocks and ferns crowd the edges of the stair.
  for (const Vec at : {Vec{226, 342}, {306, 354}, {188, 376}, {284, 396}, {160, 424}}) {
    // Rocks lower on the page are nearer and so larger: y = 342 gives 0.92 and a boulder about 29
    // wide, y = 424 gives 1.74 and about 56. A y of 250 or less would leave no size at all.
    const double size = (at.y - 250) / 100;
    boulder(c, at, 32 * size, 17 * size, mossy);
    tussocks(c, at, {18 * size, 3}, 3);
  }
  leafy_tree(c, {176, 322}, 96, 0.15, {.color = paint::sap_green});
  pine(c, {20, 410}, 170, 0.3);
  boulder(c, {398, 372}, 84, 44, mossy);
  thicket(c, {470, 362}, {44, 16}, paint::sap_green);
  for (const double x : {548.0, 572.0, 590.0}) bamboo(c, {x, 450}, 200, (x - 590) / 220);
  tussocks(c, {400, 410}, {90, 24}, 8);
  // A fine rain.
  for (int drop = 0; drop < 170; ++drop) {
    const Vec at = c.chance.around({300, 200}, {310, 220});
    c.stroke({at, at + Vec{-6, 30}}, {.width = 0.6, .color = paint::indigo, .opacity = 0.16});
  }
  dissolve(c);
}

}  // namespace lanchuan::pack
