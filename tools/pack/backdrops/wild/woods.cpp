#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_woods(Canvas& c) {
  constexpr Rgb green = mix(paint::malachite, paint::indigo, 0.3),
                air = pale(mix(green, paint::gamboge, 0.35), 0.72);
  graded_sky(c, pale(green, 0.45), air, 220);
  for (double x = 10; x < 600; x += c.chance.between(20, 44))
    tall_trunk(c, {x, 290}, c.chance.between(5, 9), c.chance.around(0, 0.05), pale(green, 0.55),
               0.12);
  mist(c, {300, 190}, 460, 330, 0.9, air);
  for (double x = 0; x < 620; x += 60) thicket(c, {x, 284}, {42, 16}, pale(green, 0.5), 3.5);
  plain(c, {{-20, 292}, {300, 296}, {620, 290}}, pale(paint::sap_green, 0.5), pale(green, 0.35),
        0.4);
  trail(c, {{320, 296}, {290, 326}, {330, 390}, {280, 495}}, 30, 300, pale(paint::silk, 0.2));
  for (const Vec at : {Vec{104, 312}, {160, 304}, {452, 306}, {506, 316}})
    tall_trunk(c, at, at.y - 292, c.chance.around(0, 0.06),
               pale(mix(green, paint::umber, 0.5), 0.35), 0.5);
  for (double x = 20; x < 620; x += 80)
    thicket(c, {x, 20 + std::abs(x - 300) * 0.25}, {60, 32},
            pale(mix(green, paint::sap_green, 0.6), 0.25), 3.6);
  for (const double x : {330.0, 390.0, 440.0})
    sunbeam(c, {x, 20}, {x * 1.5 - 330, 400}, 80, mix(paint::white, paint::gamboge, 0.2), 0.5);
  tall_trunk(c, {44, 392}, 48, 0.02, pale(paint::umber, 0.25));
  tall_trunk(c, {566, 372}, 40, -0.03, pale(paint::umber, 0.25));
  for (const Vec at : {Vec{30, 26}, {150, 0}, {470, 0}, {580, 34}})
    thicket(c, at, {84, 40}, deep(green, 0.1), 4.4);
  thicket(c, {130, 326}, {38, 15}, paint::sap_green);
  thicket(c, {486, 332}, {44, 16}, paint::sap_green);
  boulder(c, {474, 400}, 80, 36);
  tussocks(c, {100, 420}, {90, 40}, 12, 20);
  tussocks(c, {530, 430}, {70, 36}, 9, 20);
  flower_drift(c, {140, 380}, {36, 9}, paint::white);
  flurry(c, {300, 230}, {230, 110}, 26, 2.2, paint::gamboge);
}

}  // namespace lanchuan::pack
