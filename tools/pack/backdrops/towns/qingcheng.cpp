// A Taoist retreat in wet green woods, with a long stair up to its gate.
#include "backdrops/towns/places.hpp"
#include "parts/land.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/trees.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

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
  waterfall(c, {84, 176}, 8, 110);
  mist(c, {270, 230}, 460, 130);
  far_trees(c, {{130, 290}, {330, 270}}, 62, 0.3);

  const Plot retreat{{520, 206}, {-88, -9}, {46, -14}};
  rock_face(c, {{340, 300}, {392, 232}, {440, 212}, {560, 206}, {640, 230}}, 390, mossy);
  terrace(c, retreat.grown(10).raised(-14), 14);
  tower(c, retreat, 44, 2, dark_front, swept);
  for (const Vec at : {Vec{578, 208}, {402, 232}, {548, 232}})
    thicket(c, at, {30, 15}, deep(paint::malachite, 0.25));
  bank(c, {{-30, 330}, {120, 318}, {300, 306}, {460, 316}, {630, 330}}, 150, mossy);
  stairway(c, curve({{300, 318}, {348, 290}, {420, 266}, {466, 222}}), 52, 24);
  stairway(c, curve({{180, 486}, {226, 400}, {278, 322}}), 150, 62);
  archway(c, {280, 322}, 132, "青城山", paint::dark_wood, swept.tiles);

  leafy_tree(c, {128, 342}, 130, 0.15, {.fullness = 1.3});
  pine(c, {36, 410}, 290, 0.1);
  boulder(c, {398, 372}, 84, 44, mossy);
  thicket(c, {470, 362}, {44, 16}, paint::sap_green);
  for (const double x : {548.0, 572.0, 590.0}) bamboo(c, {x, 450}, 200, (x - 590) / 220);
  tussocks(c, {400, 410}, {90, 24}, 8);
  mist(c, {300, 490}, 800, 130, 0.8);
}

}  // namespace lanchuan::pack
