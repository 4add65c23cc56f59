/*
 * Paints a foggy gorge with a warning at its mouth, from the pale cliffs at the back to the banks
 * in front. The order gives the depth: fog goes over the far cliffs and the stepping stones before
 * the near cliffs are painted, so these stay clear. `moss` is paled by 0.58 for the far cliffs but
 * by 0.33 for the near ones.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/rock_line.hpp"
#include "parts/room.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_valley_mouth(Canvas& c) {
  constexpr Rgb fog = pale(mix(paint::sap_green, paint::grey_ink, 0.4), 0.72);
  constexpr Rgb moss = mix(paint::sap_green, paint::indigo, 0.4);
  graded_sky(c, pale(moss, 0.45), fog, 240);
  mountain(c, {310, 100}, 200, 200,
           {.ink = 0.3, .top = moss, .foot = moss, .tint = 0.3, .air = fog});
  constexpr Crag far{.color = pale(moss, 0.58), .ink = 0.45, .slab = {36, 110}};
  crag(c, {{100, -15}, {214, -15}, {246, 60}, {226, 150}, {250, 240}, {270, 310}, {100, 310}}, far);
  crag(c, {{390, -15}, {500, -15}, {500, 310}, {336, 310}, {364, 220}, {376, 130}, {352, 50}}, far);
  mist(c, {300, 280}, 460, 190, 1, fog);
  plain(c, {{-20, 304}, {300, 296}, {620, 304}}, pale(moss, 0.55), pale(moss, 0.62));
  // Stepping stones lead in.
  for (double t = 0; t < 1; t += 0.045 + 0.17 * t) {
    // Made anew for each stone, so that its shape can be given around its own {0, 0}.
    const auto here =
        c.at(along(curve({{306, 302}, {284, 330}, {320, 390}, {270, 480}}), t), 0.35 + 1.5 * t);
    const Path stone = blob({{-26, 0},
                             c.chance.around({-10, -5}, {6, 1}),
                             {20, -4},
                             c.chance.around({24, 3}, {6, 1}),
                             {-6, 6}});
    c.wash(shifted(stone, {1, 2.5}), {.color = deep(moss, 0.5), .opacity = 0.6, .soft = 0.8});
    c.fill(stone, pale(fog, 0.3));
    contour(c, closed(stone), {.width = 0.9, .opacity = 0.6, .dry = 0.5, .rough = 0.9});
  }
  mist(c, {300, 296}, 340, 50, 0.9, fog);

  constexpr Crag near{.color = pale(moss, 0.33), .moss = 1};
  crag(c,
       {{-15, -15},
        {160, -15},
        {186, 50},
        {150, 120},
        {144, 230},
        {182, 326},
        {90, 346},
        {-15, 350}},
       near);
  crag(c,
       {{450, -15},
        {615, -15},
        {615, 350},
        {500, 344},
        {420, 324},
        {452, 240},
        {462, 130},
        {428, 56}},
       near);
  // Creepers have bridged the gorge.
  for (const double sag : {26.0, 52.0}) {
    const Path creeper = weathered(c, {{170, 20}, {290, 14 + sag}, {440, 26}}, 3, 26);
    c.stroke(creeper, {.width = 3.4,
                       .color = deep(paint::umber, 0.6),
                       .taper = Taper::none,
                       .dry = 0.3,
                       .rough = 0.9});
    hanging_strands(c, creeper, 44, 12, moss);
  }
  hanging_strands(c, {{110, 70}, {184, 50}}, 150, 10, paint::sap_green);
  hanging_strands(c, {{430, 56}, {480, 70}}, 130, 8, paint::sap_green);
  constexpr Stone turf{.top = moss, .foot = moss, .tint = 0.8, .air = fog};
  bank(c, {{-40, 340}, {110, 340}, {190, 372}, {240, 420}}, 120, turf);
  bank(c, {{370, 420}, {440, 366}, {530, 342}, {640, 340}}, 120, turf);
  tall_trunk(c, {540, 384}, 58, 0.04, pale(paint::umber, 0.3));
  thicket(c, {540, 16}, {100, 44}, moss, 4);
  {
    // A notice on the trunk, so it must follow tall_trunk. Board and letters are both centred on
    // {0, 0} in here and share the tilt of 5, which the block ends before the thicket is painted.
    const auto askew = c.at({546, 226}, 1, 5);
    block(c, box({-17, -74}, {17, 74}), pale(paint::ochre, 0.45));
    rock_inscription(c, "擅入者死", {0, 0}, 28, paint::ink);
  }
  thicket(c, {30, 330}, {60, 26}, moss);
  standing_stone(c, "万劫谷", {122, 356}, 140);
  boulder(c, {44, 440}, 110, 56);
  tussocks(c, {130, 430}, {50, 20}, 6, 20);
  tussocks(c, {520, 430}, {70, 30}, 8, 20);
  gloom(c, 0.25, paint::indigo);
}

}  // namespace lanchuan::pack
