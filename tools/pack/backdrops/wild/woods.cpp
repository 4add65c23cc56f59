/*
 * Paints a wood with a clearing in the middle, from the pale orb and the faintest trees to the
 * trunks in front and the fireflies on top. Depth comes from c.faint, 0.35 for the far trees and
 * 0.75 for the middle ones, and from mist laid between the ranks. The faintness lasts as long as
 * the object it returns, so a loop body or a block bounds it.
 */
#include "backdrops/wild/places.hpp"
#include "parts/land.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_woods(Canvas& c) {
  constexpr Rgb green = mix(paint::malachite, paint::indigo, 0.55), air = pale(green, 0.82);
  graded_sky(c, pale(green, 0.3), air, 260);
  orb(c, {312, 92}, 26, mix(paint::white, paint::gamboge, 0.2));
  // Rank behind rank of trees, with mist between them.
  for (const Vec at : {Vec{30, 290}, {130, 284}, {226, 280}, {384, 280}, {470, 286}, {570, 290}}) {
    const auto far_off = c.faint(0.35);
    // Trees grow taller away from x = 305: 247.5 at x = 30 but 149.5 at x = 226, which leaves the
    // sky open around the orb.
    leafy_tree(c, at, 110 + std::abs(at.x - 305) * 0.5, c.chance.around(0, 0.2),
               {.color = green, .fullness = 0.6});
  }
  mist(c, {300, 270}, 860, 150, 0.9, air);
  plain(c, {{-20, 298}, {300, 304}, {620, 296}}, pale(green, 0.66), pale(green, 0.78), 0.25);
  mist(c, {300, 300}, 620, 60, 0.9, air);
  const Stone turf{.ink = 0.8, .top = green, .foot = paint::sap_green, .tint = 0.7, .air = air};
  bank(c, {{-40, 300}, {100, 304}, {230, 326}}, 50, turf);
  bank(c, {{370, 330}, {480, 306}, {640, 298}}, 50, turf);
  {
    const auto middle = c.faint(0.75);
    leafy_tree(c, {136, 318}, 210, 0.05, {.color = green, .fullness = 0.6});
    pine(c, {474, 318}, 220, -0.1);
  }
  bank(c, {{-40, 368}, {90, 374}, {220, 420}, {330, 486}}, 120, turf);
  bank(c, {{400, 420}, {500, 368}, {640, 350}}, 110, turf);
  constexpr Rgb bark = mix(paint::umber, paint::grey_ink, 0.55);
  tall_trunk(c, {46, 400}, 44, 0.02, bark);
  tall_trunk(c, {572, 382}, 30, -0.04, bark);
  for (const Vec at : {Vec{20, 50}, {130, 14}, {500, 6}, {590, 44}})
    thicket(c, at, {90, 46}, deep(green, 0.3), 4.6);
  hanging_strands(c, {{80, 40}, {190, 16}}, 110, 6, green);

  // Someone has left a zither on the flat rock.
  boulder(c, {300, 334}, 116, 26, turf);
  block(c, {{256, 304}, {340, 300}, {346, 308}, {254, 312}}, paint::dark_wood);
  // The strings rise by 3 to the right to follow the slant of the board, whose corners rise by 4.
  for (const double y : {304.5, 306.5, 308.5})
    c.stroke({{258, y + 1}, {340, y - 2}},
             {.width = 0.5, .color = paint::silk, .taper = Taper::none, .blend = Blend::cover});
  c.stroke(curve({{344, 308}, {349, 314}, {348, 326}}),
           {.width = 2.4, .color = paint::cinnabar, .blend = Blend::cover});
  boulder(c, {510, 412}, 80, 36, turf);
  tussocks(c, {130, 420}, {60, 16}, 8, 20);
  tussocks(c, {560, 420}, {36, 16}, 5, 20);
  // Fireflies.
  for (int fly = 0; fly < 26; ++fly) {
    const Vec at = c.chance.around({300, 290}, {230, 100});
    halo(c, at, 8, paint::gamboge, 0.7);
    c.dab(at, 1, paint::white, 1, Blend::cover);
  }
}

}  // namespace lanchuan::pack
