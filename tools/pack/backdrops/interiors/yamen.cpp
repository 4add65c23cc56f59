// The magistrate's court: his bench before the sun rising from the sea, staves and the drum.
#include "backdrops/interiors/places.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"

namespace lanchuan::pack {
namespace {

// Drawn in the same coordinates as the wall, and larger than the opening that shows it: the wash
// runs from x 180 to 420 behind a hole from 186 to 414, so no bare edge appears.
void sun_and_sea(Canvas& c) {
  c.wash(box({180, 60}, {420, 280}), {.color = paint::gamboge, .opacity = 0.5});
  form(c, ellipse({366, 108}, 19, 19), paint::cinnabar);
  birds(c, {236, 120}, 4, 7);
  for (const Vec at : {Vec{216, 92}, {340, 126}, {270, 146}, {388, 140}})
    cloud_curl(c, at, 30, paint::white, 0.95);
  double offset = 0;
  // The offset swaps between 0 and 18, half the step of 36, so each row of waves sits in the gaps
  // of the one before. Rows go from y 182 down to 286, each painted over the feet of the last.
  for (double y = 182; y < 290; y += 13, offset = 18 - offset) {
    for (double x = 170 + offset; x < 440; x += 36) {
      form(c, arc({x, y}, 20, 19, 180, 360), pale(mix(paint::indigo, paint::malachite, 0.4), 0.15),
           0.5);
      for (const double radius : {16.0, 11.0, 6.0})
        inlay(c, arc({x, y}, radius, radius, 185, 355), 1, paint::white);
    }
  }
}

void order_board(Canvas& c, Vec foot, std::string_view text) {
  // Held until the function returns. All that follows is measured from the foot of the pole, with
  // y negative upward.
  const auto here = c.at(foot);
  ground_shadow(c, {0, 0}, 44);
  rod(c, {{0, 0}, {0, -110}}, 5, paint::red_timber);
  rod(c, {{-15, 0}, {15, 0}}, 6);
  block(c, {{-22, -104}, {-22, -178}, {-12, -190}, {12, -190}, {22, -178}, {22, -104}},
        paint::red_timber);
  c.fill(box({-17, -174}, {17, -109}), paint::plaster);
  // The plaster is 65 high. Two characters of 26 with a gap of 3 need about 55, so a third would
  // run off the board.
  write(c, text, {0, -141}, {.size = 26, .spacing = 3, .vertical = true});
}

void drum(Canvas& c, Vec foot) {
  const auto here = c.at(foot);
  ground_shadow(c, {0, 0}, 100);
  // Each leg starts on one side and ends on the other, at 36 and -22, so the pair crosses under
  // the drum.
  for (const double side : {-1.0, 1.0}) rod(c, {{side * 36, 0}, {side * -22, -84}}, 6);
  form(c, ellipse({-9, -106}, 42, 41), paint::cinnabar, 1.2);
  form(c, ellipse({6, -106}, 31, 38), paint::silk, 1.2);
  // Eighteen studs, one for each 20 degrees, on a ring 4 inside the edge of the skin.
  for (double turn = 0; turn < 360; turn += 20) {
    const Vec way = heading(turn);
    c.dab({6 + way.x * 27, -106 + way.y * 34}, 1.3, paint::umber);
  }
}

}  // namespace

void paint_yamen(Canvas& c) {
  const Room room{
      .floor_y = 276, .walls = pale(paint::tile, 0.75), .wood = deep(paint::dark_wood, 0.3)};
  back_wall(c, room);
  flooring(c, room);
  side_wall(c, room, 86);
  side_wall(c, room, 514);
  rafters(c, room, 34);
  opening(c, box({186, 70}, {414, 276}), [&] { sun_and_sea(c); });
  rod(c, closed(box({184, 68}, {416, 278})), 7, room.wood);
  plaque(c, "明镜高悬", {300, 38}, 24, paint::ink);
  // The chair and table are both placed from the top of the dais. The chair goes 16 higher up the
  // picture and is painted first, so the cloth covers its front.
  const Vec top = dais(c, room, {300, 338}, 300, 2, paint::dressed_stone);
  chair(c, top - Vec{0, 12}, 96, room.wood);
  draped_table(c, room, top + Vec{0, 4}, 168, 54, paint::cinnabar);
  // The tallies in their pot, and the seal in its wrapper.
  for (const double x : {-5.0, 0.0, 5.0})
    rod(c, {{246, 246}, {246 + x * 1.6, 220}}, 3, paint::cinnabar);
  // Painted after the tallies to hide their lower ends, which reach y 246 inside the pot.
  block(c, box({238, 235}, {254, 253}), room.wood);
  form(c, rounded({{342, 235}, {366, 253}}, 4), paint::gamboge);
  form(c, ellipse({354, 232}, 6, 3.5), paint::gamboge);
  order_board(c, {148, 314}, "肃静");
  order_board(c, {452, 314}, "回避");
  drum(c, {78, 372});
  // Four staves, at x 504 to 552. The foot drops from y 317 to 346 while the tip rises from 161 to
  // 154, so the row comes nearer as it goes right.
  for (double x = 504; x < 566; x += 16) {
    const Vec foot{x, 322 + (x - 512) * 0.6}, tip{x + 12, 160 - (x - 512) * 0.15};
    rod(c, {foot, tip}, 6, deep(paint::grey_ink, 0.5));
    // The red covers the lowest 42 hundredths of the stave, and is one wider so that no grey shows
    // beside it.
    rod(c, {foot, mix(foot, tip, 0.42)}, 7, paint::cinnabar);
  }
  dusk(c, deep(paint::indigo, 0.3), 0.38, {{{300, 210}, 290}});
}

}  // namespace lanchuan::pack
