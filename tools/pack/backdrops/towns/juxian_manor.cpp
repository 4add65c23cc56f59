// The manor's court in autumn, with wine set out for the gathering of heroes.
#include "backdrops/towns/places.hpp"
#include "parts/furniture.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

// Angles run clockwise from the right, so 90 is straight down. The opening leaves out 60 degrees
// there, and its ends lie 0.87 of the radius below the centre, almost level with the foot. That
// gives the round gate a flat sill.
void moon_gate(Canvas& c, Vec foot, double radius) {
  const Vec centre = foot - Vec{0, radius * 0.85};
  const Path opening = arc(centre, radius, radius, 120, 420);
  form(c, arc(centre, radius + 4, radius + 4, 132, 408), paint::dressed_stone);
  form(c, opening, paint::paper);
  // Keeps the bamboo inside the gate until the function returns. The stems are 44 high and the
  // opening only about 41, so they would otherwise show over the wall.
  const auto garden = c.clip(opening);
  for (const double x : {-14.0, -7.0, 15.0}) bamboo(c, foot + Vec{x, -6}, 44, 0.1, 0.6);
}

void feast_table(Canvas& c, Vec foot, double width) {
  table(c, foot, width, width * 0.42);
  // Jars are placed and sized by the width of the table. For a width of 92 they stand 40 above the
  // foot and measure between 15 and 26, by chance.
  for (const double x : {-0.3, 0.02, 0.3})
    crock(c, foot + Vec{x, -0.44} * width, width * c.chance.between(0.16, 0.28));
}

}  // namespace

void paint_juxian_manor(Canvas& c) {
  sky(c, paint::ochre, 0.26, 220);
  far_ridge(c, {{-20, 170}, {90, 130}, {220, 160}, {350, 120}, {480, 160}},
            {.color = paint::umber, .opacity = 0.14});
  birds(c, {180, 70}, 7, 3);
  paving(c, 286, paint::ochre, 0.24);
  leafy_tree(c, {150, 270}, 160, -0.1,
             {.color = paint::gamboge, .fullness = 1.4, .blend = Blend::cover});
  slanting_wall(c, {60, 282}, {240, 292}, 56);
  // The gate is painted onto the wall just drawn, whose base passes y 287 at this point.
  moon_gate(c, {150, 288}, 22);
  mist(c, {150, 240}, 260, 170, 0.25);

  const Plot main_hall{{412, 304}, {-190, -13}, {58, -19}};
  slanting_wall(c, {440, 298}, {620, 310}, 48);
  // Lowered by its own height of 14, so its top is level with the hall floor.
  terrace(c, main_hall.grown(13).raised(-14), 14);
  corner_hall(c, main_hall, 76, {.bays = 5});
  {
    const Slant on_front(c, main_hall.at(0.5, 0), main_hall.front);
    plaque(c, "聚贤庄", {0, -60}, 12, paint::lacquer);
    // The lanterns keep to 42 and beyond on either side, which leaves the middle clear for the
    // name board.
    for (const double x : {-76.0, -42.0, 42.0, 76.0}) lantern(c, {x, -68}, 13);
    steps(c, {-10, 32}, 84, {-4, 6}, 70, 4);
  }
  gabled_house(c, {{20, 350}, {76, -42}, {-100, -6}}, 72, {.posts = paint::dark_wood});
  standard(c, {196, 312}, 150, "英雄会", paint::cinnabar, paint::white);
  leafy_tree(
      c, {566, 372}, 250, -0.15,
      {.color = mix(paint::cinnabar, paint::ochre, 0.25), .fullness = 0.75, .blend = Blend::cover});
  // Set in front of the red tree, over its foot.
  boulder(c, {574, 384}, 70, 40);
  feast_table(c, {140, 392}, 92);
  feast_table(c, {440, 380}, 84);
  // Leaves fall after the tables are laid, so some lie over them: red ones below the red tree,
  // yellow ones across the yard.
  flurry(c, {480, 300}, {110, 130}, 46, 2.4, paint::cinnabar);
  flurry(c, {300, 400}, {260, 50}, 40, 2.4, paint::ochre);
  dissolve(c);
}

}  // namespace lanchuan::pack
