/*
 * Paints a burial place of swords among rocks, from the sky forward to the rushes, and dims the
 * finished picture with gloom at the end. `air` ties sky, mist and ground together, while `rock`
 * and `cairn` keep the stones alike. The swords come from planted_sword, with size, tilt and steel
 * varied by its arguments.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/room.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_sword_tomb(Canvas& c) {
  constexpr Rgb air = pale(paint::gold, 0.6);
  graded_sky(c, pale(mix(paint::grey_ink, paint::ochre, 0.35), 0.35), air, 260);
  orb(c, {400, 74}, 22, paint::white);
  cloud_streak(c, {420, 92}, 240, pale(paint::grey_ink, 0.55), 0.5);
  far_ridge(c, {{140, 250}, {230, 170}, {320, 214}, {420, 160}, {520, 220}},
            {.color = paint::umber});
  birds(c, {280, 56}, 6, 4.5);

  constexpr Crag rock{.color = pale(mix(paint::ochre, paint::grey_ink, 0.4), 0.4),
                      .shade = deep(paint::umber, 0.6),
                      .slab = {84, 42},
                      .moss = 0.25};
  // A copy, so that the farther wall can have its own ink while `rock` stays unchanged for the
  // near one.
  Crag far = rock;
  far.ink = 0.5;
  crag(c, {{450, 320}, {476, 230}, {510, 206}, {506, 150}, {540, 112}, {615, 96}, {615, 320}}, far);
  crag(c,
       {{-15, 20}, {90, 30}, {176, 66}, {190, 104}, {168, 140}, {176, 230}, {214, 320}, {-15, 320}},
       rock);
  mist(c, {96, 176}, 110, 170, 1, pale(rock.color, 0.3));
  rock_inscription(c, "剑冢", {96, 176}, 50, deep(paint::lacquer, 0.2));
  mist(c, {360, 300}, 560, 100, 0.9, air);
  plain(c, {{-20, 312}, {150, 302}, {400, 300}, {620, 308}},
        pale(mix(paint::ochre, paint::grey_ink, 0.3), 0.35), air);
  leafy_tree(c, {520, 334}, 170, -0.35, {.fullness = 0});

  // The heavy iron sword stands on the cairn, among the lighter ones that its owner outgrew.
  constexpr Stone cairn{.top = paint::grey_ink, .moss = 0.5};
  // The great sword goes in after this boulder and before the next three, so that these can
  // overlap its foot and seem to wedge it.
  boulder(c, {300, 318}, 110, 40, cairn);
  // Breadth 2.7 at height 112 makes the blade 3.2 * 2.7 * 1.12, or about 9.7, to either side; the
  // sword of height 84 gets about 2.7.
  planted_sword(c, {300, 296}, 112, 2, 2.7, pale(deep(paint::indigo, 0.6), 0.15));
  boulder(c, {296, 326}, 62, 34, cairn);
  boulder(c, {244, 332}, 58, 26, cairn);
  boulder(c, {352, 334}, 66, 28, cairn);
  planted_sword(c, {196, 338}, 84, -9);
  planted_sword(c, {412, 336}, 80, 11, 1.1, pale(paint::ochre, 0.2));
  planted_sword(c, {470, 314}, 52, -6);
  bank(c, {{-40, 400}, {90, 408}, {240, 460}}, 90, {.top = paint::umber, .air = air});
  bank(c, {{380, 466}, {500, 420}, {640, 404}}, 90, {.top = paint::umber, .air = air});
  planted_sword(c, {112, 432}, 110, 12);
  pebbles(c, {320, 372}, {150, 26}, 12);
  rushes(c, {24, 450}, 70, 84);
  rushes(c, {560, 460}, 90, 80);
  tussocks(c, {300, 346}, {220, 14}, 12);
  gloom(c, 0.2);
}

}  // namespace lanchuan::pack
