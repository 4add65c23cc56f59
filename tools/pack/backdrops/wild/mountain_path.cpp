#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_mountain_path(Canvas& c) {
  constexpr Rgb maple = mix(paint::cinnabar, paint::ochre, 0.25);
  graded_sky(c, pale(paint::gold, 0.6), paint::paper, 220);
  far_ridge(c, {{-40, 170}, {60, 110}, {140, 150}, {230, 100}, {340, 190}}, {.opacity = 0.2});
  mountain(c, {90, 150}, 230, 220, {.ink = 0.5, .top = paint::indigo, .tint = 0.35});
  mist(c, {100, 360}, 500, 170, 1);

  // The road climbs the slope in bends.
  constexpr Rgb slope = pale(mix(paint::ochre, paint::sap_green, 0.3), 0.42),
                road = pale(paint::silk, 0.55);
  rock_face(c, {{170, 300}, {260, 200}, {340, 120}, {420, 56}, {500, 40}, {640, 90}}, 400,
            {.ink = 0.55, .top = paint::ochre, .tint = 0.7});
  trail(c, {{440, 56}, {396, 96}, {440, 134}, {330, 186}, {392, 236}, {290, 310}}, 8, 44, road);
  for (const Vec at : {Vec{372, 104}, {468, 110}, {312, 170}, {424, 196}, {266, 234}, {420, 262}})
    thicket(c, at, {19, 9}, pale(mix(maple, paint::gamboge, c.chance.between(0, 0.9)), 0.25), 2);
  flat_ground(c,
              curve({{-20, 430}, {70, 372}, {150, 326}, {240, 298}, {620, 290}}) +
                  Path{{620, 495}, {-20, 495}},
              slope, pale(slope, 0.2), 1);
  trail(c, {{296, 294}, {280, 330}, {340, 390}, {290, 495}}, 46, 260, road);
  crag(c,
       {{430, 330},
        {452, 240},
        {486, 190},
        {494, 90},
        {540, 30},
        {615, -15},
        {615, 350},
        {520, 346}},
       {.color = pale(mix(paint::ochre, paint::grey_ink, 0.25), 0.35)});
  cave_mouth(c, {530, 344}, 76, 112);
  hanging_strands(c, {{496, 250}, {530, 228}, {562, 250}}, 50, 10, maple);
  thicket(c, {466, 332}, {30, 14}, paint::sap_green);
  thicket(c, {560, 60}, {50, 20}, maple);
  leafy_tree(c, {190, 322}, 96, -0.3, {.color = paint::gamboge, .blend = Blend::cover});
  leafy_tree(c, {84, 404}, 226, -0.1, {.color = maple, .blend = Blend::cover});
  boulder(c, {150, 420}, 66, 32);
  tussocks(c, {510, 410}, {70, 40}, 8, 16);
  flurry(c, {230, 400}, {200, 70}, 70, 3, maple);
  birds(c, {190, 66}, 5);
}

}  // namespace lanchuan::pack
