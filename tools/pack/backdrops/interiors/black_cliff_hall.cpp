// The hall of the Sun and Moon cult: black columns down a red carpet, to a far high seat.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {

void paint_black_cliff_hall(Canvas& c) {
  const Rgb black = deep(paint::grey_ink, 0.45), red = deep(paint::cinnabar, 0.12);
  const Room room{.eye = {300, 214},
                  .floor_y = 266,
                  .walls = pale(paint::grey_ink, 0.25),
                  .floor = pale(paint::grey_ink, 0.35),
                  .wood = black};
  back_wall(c, room);
  flooring(c, room);
  block(c, box({226, 70}, {374, 230}), red);
  glow(c, {300, 170}, 110, 0.55);
  // The steps end at {300, 214}, where the throne stands; move one and the other has to follow.
  steps(c, {300, 274}, 200, {300, 214}, 120, 9);
  // The runner climbs from the carpet's end at y = 274 to the throne, narrowing from 56 to 32 as
  // the steps narrow.
  c.wash({{272, 274}, {284, 214}, {316, 214}, {328, 274}}, {.color = red, .opacity = 0.9});
  throne(c, {300, 214}, 44, black, paint::gamboge);
  carpet(c, room, {300, 274}, 58, 4.4, red);
  // Runs from far to near, so that nearer columns cover farther ones. Beam depth and column width
  // grow by the same factor: a column is 14 wide at 1.0 and 37.8 at 2.7.
  for (const double times : {1.0, 1.4, 1.95, 2.7}) {
    const double top = room.nearer({300, 84}, times).y;
    painted_beam(c, top - 11 * times, 11 * times, deep(black, 0.2), deep(paint::gold, 0.2));
    for (const double x : {200.0, 400.0}) {
      const Vec foot = room.nearer({x, 276}, times);
      pillar(c, foot, 14 * times, foot.y - top, black);
    }
  }
  // Long, and lettered low, so that the status bar hangs over bare cloth.
  streamer(c, {105, 70}, {38, 200}, red, "千秋万载", paint::gamboge, 0.6);
  streamer(c, {495, 70}, {38, 200}, red, "一统江湖", paint::gamboge, 0.6);
  dusk(c, deep(paint::lacquer, 0.5), 0.55,
       {{{300, 190}, 170}, {{160, 260}, 140}, {{440, 260}, 140}});
  // The plaque and the fire bowls come after the dusk, which would otherwise darken them.
  plaque(c, "日月神教", {300, 40}, 22, paint::ink);
  for (const double x : {232.0, 368.0}) {
    for (const double times : {1.1, 2.1})
      fire_bowl(c, room.nearer({x, 278}, times), 36 * times, deep(paint::gold, 0.3));
  }
}

}  // namespace lanchuan::pack
