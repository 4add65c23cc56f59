// The house of music in Xiangyang: rose gauze and lanterns, a pond, and a pipa laid by.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

// Drawn upright about its foot at {0, 0}, then tilted and enlarged by the first line. Just the
// right half of the body is given: the path runs down that side, and its mirror image, reversed,
// runs back up the left, so the outline closes without crossing itself.
void pipa(Canvas& c, Vec foot) {
  const auto here = c.at(foot, 1.15, 14);
  const Path side = curve({{3, -92}, {4, -66}, {13, -44}, {21, -20}, {15, -4}, {0, 0}});
  form(c, side + reversed(mirrored(side)), pale(paint::gamboge, 0.35), 1.2);
  form(c, blob({{-4, -90}, {-4, -104}, {3, -110}, {7, -104}, {4, -90}}), paint::dark_wood);
  for (const double y : {-100.0, -94.0}) rod(c, {{-12, y - 2}, {12, y + 2}}, 2);
  for (double y = -84; y < -38; y += 6) rule(c, {{-4.5, y}, {4.5, y}}, 1.2);
  // The strings fan out towards the bridge: the outer one at -3 starts at -1.8 by the neck and
  // ends at -4.5. They stop at y = -14, where the bridge is drawn over their ends.
  for (const double x : {-3.0, -1.0, 1.0, 3.0}) rule(c, {{x * 0.6, -90}, {x * 1.5, -14}}, 0.4);
  rod(c, {{-8, -14}, {8, -14}}, 3);
}

}  // namespace

void paint_pleasure_house(Canvas& c) {
  const Room room{.walls = pale(mix(paint::rouge, paint::gamboge, 0.5), 0.78),
                  .floor = pale(paint::ochre, 0.45),
                  .flooring = Flooring::boards};
  const Rgb gauze = pale(mix(paint::rouge, paint::cinnabar, 0.3), 0.25);
  back_wall(c, room);
  opening(c, ellipse({310, 176}, 116, 116), [&] {
    // The night is a box larger than the round window, from 190 to 430 against 194 to 426, so no
    // wall shows at the rim.
    c.wash(box({190, 50}, {430, 300}), {.color = paint::indigo, .opacity = 0.62});
    orb(c, {366, 116}, 16, paint::white);
    far_ridge(c, {{180, 220}, {260, 190}, {330, 212}, {440, 186}}, {.opacity = 0.45, .depth = 40});
    water(c, {190, 226}, {430, 300});
    hall(c, {372, 230}, 34, 18, {.bays = 1}, {.ridge = 0.1});
    bank(c, {{326, 234}, {370, 229}, {430, 232}}, 8, {.air = pale(paint::indigo, 0.45)});
    blossom_spray(c, {{190, 160}, {226, 122}, {262, 116}, {306, 86}}, paint::rouge);
    railing(c, {190, 286}, {430, 286}, 32);
  });
  // The ring has a radius of 118 and a width of 7, which laps over the cut edge at 116 and hides
  // it.
  rod(c, closed(ellipse({310, 176}, 118, 118)), 7, paint::red_timber);
  flooring(c, room);
  // Unlike a scroll's painting, this one draws on c in the room's coordinates. The points must
  // therefore be kept within the screen, about 26 to 182 across and 140 to 310 down, and moved by
  // hand if it moves.
  folding_screen(c, {104, 310}, {156, 170}, 4, [&] {
    blossom_spray(c, {{62, 284}, {86, 240}, {132, 222}, {166, 172}}, paint::cinnabar);
    birds(c, {76, 176}, 2, 6);
  });

  form(c, ellipse({310, 354}, 168, 36), pale(mix(paint::malachite, paint::indigo, 0.3), 0.3), 0.6);
  inlay(c, closed(ellipse({310, 354}, 150, 29)), 2);
  table(c, {270, 340}, 120, 40);
  teapot(c, {250, 296}, 20, paint::white);
  for (const double x : {282.0, 300.0}) bowl(c, {x, 297}, 12, paint::celadon);
  hassock(c, {176, 352}, 52, paint::rouge);
  chair(c, {462, 344}, 100, paint::red_timber);
  // The pipa follows the chair because it rests against it.
  pipa(c, {452, 300});
  dusk(c, mix(paint::rouge, paint::umber, 0.6), 0.36,
       {{{310, 210}, 240}, {{470, 220}, 140}, {{130, 150}, 130}});
  curtain(c, {6, 0}, 170, 390, gauze, 0.6);
  // A negative width hangs the curtain leftwards from 594 to 424, mirroring the first, which runs
  // from 6 to 176. Both come after the dusk and frame the room in clear colour.
  curtain(c, {594, 0}, -170, 390, gauze, 0.6);
  swags(c, {0, 8}, {600, 8}, 5, 36, mix(paint::rouge, paint::cinnabar, 0.5));
  // The drop chooses the colour too: lanterns hanging 66 and 70 are cinnabar, those at 42 and 44
  // gamboge. A drop of exactly 50 would count as short.
  for (const auto& [x, drop] :
       {std::pair{120.0, 66.0}, {176.0, 42.0}, {436.0, 44.0}, {492.0, 70.0}})
    lantern(c, {x, 10}, 30, drop, drop > 50 ? paint::cinnabar : paint::gamboge);
}

}  // namespace lanchuan::pack
