/*
 * Paints five open grounds, each from back to front: sky, distance, a ground sheet from plain,
 * then the things that stand on it. In all five the ground begins near y = 250, and plain hides
 * the feet of whatever was painted before it. Tall things added after it stand at the sides, which
 * leaves the middle open. The painters share no state and can run in any order; each works only on
 * the canvas it is given, including its source of chance.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/rock_line.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_open_country(Canvas& c) {
  graded_sky(c, pale(paint::azurite, 0.65), paint::paper, 190);
  far_ridge(c, {{60, 210}, {170, 136}, {250, 170}, {340, 118}, {430, 166}, {540, 210}},
            {.opacity = 0.18});
  mountain(c, {548, 84}, 210, 180, {.ink = 0.5, .tint = 0.4});
  mountain(c, {44, 104}, 190, 160, {.ink = 0.45, .top = paint::azurite, .tint = 0.35});
  far_trees(c, {{60, 248}, {150, 246}}, 24, 0.3);
  far_trees(c, {{470, 246}, {560, 248}}, 26, 0.3);
  bank(c, {{150, 238}, {260, 232}, {400, 238}}, 12, {.ink = 0.35, .tint = 0.35});
  plain(c, {{-20, 250}, {200, 252}, {400, 253}, {620, 246}},
        pale(mix(paint::sap_green, paint::ochre, 0.4), 0.68), pale(paint::silk, 0.3), 0.45);
  // The two banks slope in from the sides and stop at x = 240 and 400, which leaves the way into
  // the distance open between them.
  bank(c, {{-40, 244}, {60, 242}, {150, 254}, {240, 262}}, 44, {.ink = 0.6});
  bank(c, {{400, 262}, {500, 246}, {640, 238}}, 44, {.ink = 0.6});
  bank(c, {{330, 424}, {470, 388}, {640, 368}}, 70);
  pine(c, {22, 286}, 176, 0.15);
  leafy_tree(
      c, {566, 270}, 110, -0.1,
      {.color = mix(paint::cinnabar, paint::ochre, 0.5), .fullness = 0.7, .blend = Blend::cover});
  boulder(c, {586, 286}, 64, 32);
  tussocks(c, {300, 262}, {260, 6}, 9, 8);
  boulder(c, {560, 408}, 60, 26);
  tussocks(c, {490, 404}, {40, 8}, 5, 17);
  pebbles(c, {260, 370}, {130, 20}, 6);
}

void paint_courtyard_ground(Canvas& c) {
  graded_sky(c, pale(paint::gold, 0.6), paint::paper, 180);
  {
    // Fades the hall alone; the braces end it before the trees, which are painted at full
    // strength.
    const auto far_off = c.faint(0.55);
    hall(c, {300, 226}, 230, 78, {.bays = 5});
  }
  leafy_tree(c, {60, 240}, 150, 0.2, {.color = paint::gamboge, .blend = Blend::cover});
  leafy_tree(c, {548, 240}, 140, -0.2,
             {.color = mix(paint::cinnabar, paint::ochre, 0.5), .blend = Blend::cover});
  // Comes after the trees, so that the wall hides their trunks and only the crowns rise above it.
  wall(c, -10, 610, 252, 56);
  mist(c, {300, 190}, 520, 220, 0.55);
  plain(c, {{-20, 252}, {300, 252}, {620, 252}}, paint::dressed_stone,
        pale(paint::dressed_stone, 0.55), 0.3);
  // Each gap is 1.3 times the last, so the paving seems to recede: lines fall at 262, 275, 292,
  // 314, 342 and 380. The order in the loop head matters, as y moves by the old gap before the gap
  // grows.
  for (double y = 262, gap = 13; y < 420; y += gap, gap *= 1.3)
    rule(c, {{-5, y}, {605, y}}, 0.8, 0.22);
  // Joints spread to 2.3 times their distance from x = 300 on the way down: the one at 350 ends at
  // 415, while the middle one stays upright.
  for (double x = -300; x <= 300; x += 50)
    rule(c, {{300 + x, 253}, {300 + x * 2.3, 422}}, 0.8, 0.2);
  war_flag(c, {18, 280}, 170, paint::cinnabar, "武");
  war_flag(c, {522, 274}, 170, paint::indigo, "武");
  flurry(c, {300, 340}, {300, 76}, 40, 2.8, paint::gamboge);
}

void paint_high_ground(Canvas& c) {
  // The dusk colour returns in the cloud, the air of the far mountains, the billows and the
  // ground, which ties them to the sky.
  constexpr Rgb dusk = pale(mix(paint::gamboge, paint::cinnabar, 0.2), 0.62),
                shade = pale(mix(paint::rouge, paint::indigo, 0.4), 0.62);
  graded_sky(c, shade, dusk, 180);
  orb(c, {310, 150}, 26, pale(paint::cinnabar, 0.4));
  cloud_streak(c, {340, 168}, 220, dusk);
  // The two ridges leave a gap from x = 290 to 350, where the low sun shows.
  far_ridge(c, {{60, 220}, {140, 164}, {210, 200}, {290, 222}}, {.depth = 44});
  far_ridge(c, {{350, 222}, {430, 184}, {490, 150}, {580, 210}}, {.depth = 44});
  constexpr Stone far{.ink = 0.5,
                      .top = paint::indigo,
                      .foot = paint::rouge,
                      .tint = 0.35,
                      .craggy = 2,
                      .air = dusk};
  mountain(c, {92, 104}, 130, 160, far);
  mountain(c, {524, 124}, 120, 140, far);
  // Painted after the far mountains to drown their feet, and before the ground, which cuts the
  // billows off at its edge.
  billows(c, 218, 16, pale(dusk, 0.6), shade);
  billows(c, 238, 20, pale(dusk, 0.8), shade);
  constexpr Crag rock{
      .color = pale(mix(paint::ochre, paint::grey_ink, 0.35), 0.52), .ink = 0.8, .slab = {36, 70}};
  plain(c, {{-20, 256}, {120, 248}, {260, 254}, {440, 247}, {620, 254}}, rock.color,
        pale(dusk, 0.5), 0.8);
  crag(c, {{-15, 80}, {26, 96}, {46, 160}, {52, 220}, {80, 270}, {-15, 280}}, rock);
  crag(c, {{530, 276}, {548, 226}, {572, 196}, {615, 186}, {615, 286}}, rock);
  pine(c, {586, 198}, 100, -0.5);
  // Frost has cracked the bare rock.
  for (const Vec from : {Vec{70, 282}, {250, 272}, {460, 286}, {200, 372}, {360, 356}}) {
    // Cracks lower on the page are nearer and so longer: y = 272 gives a reach of 58, y = 372
    // gives 138, and the crack runs 1.1 times that. A starting point must lie below y = 200.
    const double reach = (from.y - 200) * 0.8;
    c.stroke(weathered(c,
                       {from, from + Vec{0.4, 0.1} * reach, from + Vec{0.7, 0.04} * reach,
                        from + Vec{1.1, 0.14} * reach},
                       2.5, 12),
             {.width = 1.6, .opacity = 0.4, .dry = 0.3, .rough = 0.9});
  }
  pebbles(c, {340, 380}, {150, 30}, 6, rock.color);
  crag(c, {{470, 430}, {500, 392}, {560, 376}, {615, 350}, {615, 430}}, rock);
  tussocks(c, {470, 410}, {20, 8}, 3, 16);
}

void paint_bamboo_clearing(Canvas& c) {
  constexpr Rgb air = pale(paint::malachite, 0.86);
  graded_sky(c, pale(paint::malachite, 0.58), air, 220);
  // The step is drawn anew for each stem, so spacing and number vary, from 18 to 34 stems. The
  // mist that follows pales them into a backdrop for the near bamboo.
  for (double x = 0; x < 610; x += c.chance.between(18, 34))
    bamboo(c, {x, 254}, c.chance.between(200, 280), c.chance.around(0, 0.3), 0.2);
  mist(c, {305, 200}, 560, 260, 0.9, air);
  plain(c, {{-20, 250}, {300, 253}, {620, 249}}, pale(paint::malachite, 0.6),
        pale(paint::silk, 0.4), 0.35);
  mist(c, {300, 250}, 520, 50, 0.9, air);
  const Stone turf{.ink = 0.6, .foot = paint::sap_green, .air = air};
  bank(c, {{-40, 246}, {70, 248}, {190, 268}}, 56, turf);
  bank(c, {{420, 268}, {530, 250}, {640, 244}}, 56, turf);
  light_shaft(c, {340, -10}, {420, -10}, {180, 340}, {420, 340});
  // The lean depends on the side: x = 8 gives about 0.21 and x = 594 about -0.21, so the two
  // clumps mirror each other across the clearing.
  for (const double x : {8.0, 32.0, 60.0, 548.0, 572.0, 594.0})
    bamboo(c, {x, c.chance.between(268, 290)}, c.chance.between(270, 330), (300 - x) / 1400,
           c.chance.between(0.5, 0.85));
  boulder(c, {44, 296}, 66, 30);
  boulder(c, {574, 298}, 50, 22);
  tussocks(c, {300, 262}, {250, 6}, 8, 9);
  flurry(c, {300, 350}, {300, 66}, 50, 3, pale(paint::sap_green, 0.2));
}

void paint_snowfield(Canvas& c) {
  constexpr Rgb blue_snow = mix(paint::white, paint::azurite, 0.2);
  graded_sky(c, pale(paint::indigo, 0.45), pale(paint::ochre, 0.7), 200);
  // The middle peaks are lower and come first, so the flanking ones overlap them and seem nearer.
  snow_peak(c, {{120, 240}, {230, 190}, {276, 210}, {340, 176}, {410, 214}, {500, 240}}, 266, 0.4);
  snow_peak(c, {{-30, 150}, {40, 104}, {96, 170}, {136, 160}, {230, 246}}, 266, 0.65);
  snow_peak(c, {{390, 246}, {480, 160}, {516, 176}, {574, 100}, {640, 160}}, 266, 0.65);
  far_trees(c, {{40, 250}, {130, 250}}, 24, 0.35);
  far_trees(c, {{480, 250}, {570, 250}}, 24, 0.35);
  plain(c, {{-20, 248}, {200, 253}, {420, 249}, {620, 252}}, blue_snow, paint::white, 0.3);
  snowy_fir(c, {26, 290}, 180);
  snowy_fir(c, {578, 286}, 150);
  tussocks(c, {520, 390}, {70, 16}, 4, 14);
  // The snow comes last and spreads over the whole picture, so that flakes also fall in front of
  // the firs.
  flurry(c, {300, 210}, {300, 210}, 300, 2.3, paint::white);
}

}  // namespace lanchuan::pack
