// The manor's court in autumn, with wine set out for the gathering of heroes.
#include "backdrops/towns/places.hpp"
#include "parts/furniture.hpp"
#include "parts/land.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

void feast_table(Canvas& c, Vec foot, double width) {
  table(c, foot, width, width * 0.42);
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
  slanting_wall(c, {60, 280}, {240, 292}, 42);
  // A moon gate, and the garden through it.
  form(c, ellipse({160, 269}, 19, 19), paint::dressed_stone);
  form(c, ellipse({160, 269}, 15.5, 15.5), pale(paint::sap_green, 0.65));
  mist(c, {150, 240}, 260, 170, 0.25);

  const Plot main_hall{{412, 304}, {-190, -13}, {58, -19}};
  slanting_wall(c, {440, 298}, {620, 310}, 48);
  terrace(c, main_hall.grown(13).raised(-14), 14);
  corner_hall(c, main_hall, 76, {.bays = 5});
  {
    const Slant on_front(c, main_hall.at(0.5, 0), main_hall.front);
    plaque(c, "聚贤庄", {0, -60}, 12, paint::lacquer);
    for (const double x : {-76.0, -42.0, 42.0, 76.0}) lantern(c, {x, -68}, 13);
    steps(c, {-10, 32}, 84, {-4, 6}, 70, 4);
  }
  gabled_house(c, {{20, 350}, {76, -42}, {-100, -6}}, 72, {.posts = paint::dark_wood});
  standard(c, {186, 330}, 140, "英雄会", paint::cinnabar, paint::white);
  leafy_tree(
      c, {556, 372}, 290, -0.22,
      {.color = mix(paint::cinnabar, paint::ochre, 0.25), .fullness = 1.3, .blend = Blend::cover});
  boulder(c, {574, 384}, 70, 40);
  feast_table(c, {160, 392}, 92);
  feast_table(c, {440, 380}, 84);
  flurry(c, {480, 300}, {110, 130}, 46, 2.4, paint::cinnabar);
  flurry(c, {300, 400}, {260, 50}, 40, 2.4, paint::ochre);
}

}  // namespace lanchuan::pack
