// The monastery's kitchen: a brick range under steamers, firewood and the water butt.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

// The stack grows upwards from foot. A tier is 15 high and foot then rises by 15 with a small
// random shift sideways, so the tiers touch but sit unevenly. Four tiers from y = 246 leave foot
// at 186, where the lid is drawn; a count of zero would draw the lid alone.
void steamers(Canvas& c, Vec foot, int count) {
  const Rgb cane = pale(mix(paint::gamboge, paint::ochre, 0.5), 0.25);
  for (int i = 0; i < count; ++i, foot = foot + Vec{c.chance.around(0, 2), -15}) {
    form(c, rounded({foot - Vec{38, 15}, foot + Vec{38, 0}}, 4), cane);
    rule(c, {foot - Vec{37, 5}, foot + Vec{37, -5}}, 0.6, 0.4);
  }
  form(c, arc(foot, 37, 16, 180, 360), cane);
}

void range(Canvas& c, const Room& room) {
  const Rgb brick = pale(mix(paint::red_timber, paint::grey_ink, 0.4), 0.4);
  masonry(c,
          {{40, 250}, {40, 130}, {60, 96}, {60, -5}, {112, -5}, {112, 96}, {128, 130}, {128, 250}},
          11, brick);
  // The plaster block starts at 254 and the brick front at 264, so a strip of plaster stays bare
  // as the range's top edge. The chimney ends at 250 and is painted first, as it stands behind.
  solid(c, room, {24, 254}, {282, 342}, 0.2, paint::plaster);
  masonry(c, box({24, 264}, {282, 342}), 11, brick);
  steamers(c, {132, 246}, 4);
  bowl(c, {238, 252}, 76, deep(paint::grey_ink, 0.3));
  rod(c, {{244, 222}, {280, 186}}, 3, paint::timber);
  // For either oven the order runs from back to front: soot on the brick, the dark mouth over it,
  // the flame inside, then two sticks across the flame.
  for (const double x : {104.0, 216.0}) {
    c.wash(ellipse({x, 286}, 26, 26), {.opacity = 0.4, .soft = 12});
    form(c, arc({x, 336}, 27, 50, 180, 360), paint::lacquer, 1.4);
    flame(c, {x, 335}, 42, 46);
    rod(c, {{x - 4, 332}, {x - 20, 350}}, 5);
    rod(c, {{x + 4, 332}, {x + 14, 352}}, 5);
  }
}

}  // namespace

void paint_kitchen(Canvas& c) {
  const Room room{.eye = {420, 130},
                  .walls = pale(paint::grey_ink, 0.82),
                  .floor = pale(paint::umber, 0.6),
                  .flooring = Flooring::earth};
  back_wall(c, room);
  // A stain of smoke on the wall, laid before the range so that it stays behind the chimney and
  // the steamers.
  c.wash(ellipse({140, 80}, 150, 130), {.opacity = 0.3, .soft = 40, .mottle = 0.8});
  opening(c, box({440, 72}, {552, 150}), [&] { leafy_tree(c, {520, 200}, 130, -0.2); });
  // Nine bars, 14 apart, the first at 440 and the last at 552, on the window's two edges. The
  // frame is drawn afterwards and covers those edges.
  for (double x = 440; x < 556; x += 14) rod(c, {{x, 72}, {x, 150}}, 3, room.wood);
  rod(c, closed(box({438, 70}, {554, 152})), 6, room.wood);
  flooring(c, room);
  rafters(c, room, 30);
  bunch(c, {190, 38}, 64, paint::cinnabar);
  bunch(c, {222, 38}, 52, paint::white);
  bunch(c, {392, 38}, 66, paint::gamboge);
  rod(c, {{336, 216}, {450, 216}}, 5, room.wood);
  for (const double y : {213.0, 208.0, 203.0}) bowl(c, {356, y}, 24);
  crock(c, {394, 213}, 26, paint::celadon);
  crock(c, {428, 213}, 32);
  range(c, room);
  // The woodpile, end on.
  for (double row = 0; row < 6; ++row) {
    // A row starts 9 further right than the one below, half the pitch of 18, so logs rest in the
    // hollows between logs. The right end draws in by 6 a row: the bottom row holds eight logs,
    // from 470 to 596, and the sixth holds four, from 515 to 569.
    for (double x = 470 + row * 9; x < 600 - row * 6; x += 18) {
      const Vec end = c.chance.around({x, 300 - row * 15.5}, {1.5, 1.5});
      form(c, ellipse(end, 9, 8.5), pale(paint::ochre, c.chance.between(0.1, 0.55)), 1.3);
      rule(c, arc(end, 4, 4, 0, 290), 0.5, 0.5);
    }
  }
  crock(c, {388, 330}, 78);
  table(c, {494, 372}, 130, 52, room.wood);
  for (const double x : {462.0, 492.0, 520.0}) {
    // Declared inside the loop, so the placing and the random tilt end with this cabbage and the
    // next starts from the sheet's own coordinates.
    const auto cabbage = c.at({x, 308}, 1, c.chance.around(-15, 20));
    form(c, ragged(c, ellipse({5, 0}, 12, 9), 0.7), pale(paint::sap_green, 0.15), 0.6);
    form(c, blob({{-15, 0}, {-9, -6}, {6, -3}, {0, 1}, {6, 5}, {-9, 6}}), paint::white, 0.5);
  }
  dusk(c, deep(paint::umber, 0.3), 0.32, {{{160, 300}, 200}, {{470, 170}, 220}});
  // Steam is painted after the dusk to stay white. Two plumes start near the steamers' lid and two
  // over the wide bowl at x = 238, so these points must follow if the range moves.
  for (const Vec pot : {Vec{116, 176}, {148, 176}, {228, 220}, {248, 220}})
    plume(c, {pot, pot + Vec{8, -36}, pot + Vec{-4, -74}, pot + Vec{20, -120}}, 34, paint::white,
          0.6);
}

}  // namespace lanchuan::pack
