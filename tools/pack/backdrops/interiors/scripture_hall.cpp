// Shaolin's library: an aisle between tall shelves, towards a round window.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

// A case seen from the front, with scrolls end on among the books.
void bookcase(Canvas& c, const Room& room, Vec foot, double scale) {
  const Vec size = Vec{104, 232} * scale;
  // The case itself is placed in the room's coordinates, as solid needs the room for its depth, so
  // it is drawn before the switch to the case's own units and takes the scaled size.
  solid(c, room, foot - Vec{size.x / 2, size.y}, foot + Vec{size.x / 2, 0}, 0.13, room.wood);
  const auto here = c.at(foot, scale);
  // Six shelves, from -10 to -190, 36 apart. Their recesses are 31 high, which leaves boards of 5
  // between them, and the top one ends at -221, inside the case's height of 232.
  for (double y = -10; y > -220; y -= 36) {
    c.fill(box({-47, y - 31}, {47, y}), deep(room.wood, 0.55));
    for (const double x : {-31.0, 0.0, 31.0}) {
      if (c.chance.happens(0.7)) {
        // The cast drops the fraction, so a draw of 5.9 gives 5.
        book_pile(c, {x, y}, 25, static_cast<int>(c.chance.between(2, 6)));
        continue;
      }
      // Three scrolls lie side by side at a pitch of 9, and two rest in the hollows 7.5 above
      // them. With a radius of 4.3 they all but touch.
      for (const Vec end : {Vec{-9, -4.5}, {0, -4.5}, {9, -4.5}, {-4.5, -12}, {4.5, -12}}) {
        form(c, ellipse(Vec{x, y} + end, 4.3, 4.3), paint::silk, 0.4);
        c.dab(Vec{x, y} + end, 1.3, paint::cinnabar);
      }
    }
  }
}

}  // namespace

void paint_scripture_hall(Canvas& c) {
  const Room room{.eye = {320, 180},
                  .floor_y = 256,
                  .floor = pale(paint::ochre, 0.35),
                  .wood = paint::timber,
                  .flooring = Flooring::boards};
  back_wall(c, room);
  opening(c, ellipse({320, 150}, 54, 54), [&] { lattice(c, {262, 92}, {378, 208}, 12); });
  rod(c, closed(ellipse({320, 150}, 55, 55)), 5);
  flooring(c, room);
  rafters(c, room, 52);
  // The far cases come first, so that the nearer ones cover them. The same factor sets both the
  // place and the size, 0.74, about 1.05 and 1.48, which keeps the rows in perspective.
  for (const double times : {1.0, 1.42, 2.0}) {
    for (const double x : {196.0, 444.0})
      bookcase(c, room, room.nearer({x, 268}, times), 0.74 * times);
  }
  plaque(c, "藏经阁", {320, 44}, 21);
  // The ladder.
  for (const double x : {0.0, 28.0}) rod(c, {{418 + x, 352}, {478 + x, 70}}, 4.5, paint::ochre);
  // Ten rungs, from 0.08 to 0.98 of the way up. Both rails have the same slant and stand 28 apart,
  // so a rung is simply the left rail's point plus 28.
  for (double t = 0.08; t < 1; t += 0.1) {
    const Vec left = mix({418, 352}, Vec{478, 70}, t);
    rod(c, {left, left + Vec{28, 0}}, 3.2, paint::ochre);
  }
  table(c, {306, 314}, 118, 42);
  book_pile(c, {274, 269}, 28, 3);
  form(c, {{296, 270}, {299, 261}, {314, 263}, {329, 261}, {333, 270}}, paint::white, 0.6);
  hassock(c, {304, 344}, 56, paint::gamboge);
  dusk(c, deep(paint::umber, 0.3), 0.34, {{{320, 210}, 270}});
  // The beam starts at the window, 268 to 372 at the height of its centre, and widens to the
  // floor. It and the candle come after the dusk to keep their brightness.
  light_shaft(c, {268, 150}, {372, 150}, {170, 390}, {390, 390}, 0.34, pale(paint::gamboge, 0.7));
  candlestick(c, {348, 269}, 30);
}

}  // namespace lanchuan::pack
