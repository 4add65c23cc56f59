// The inn at Hengyang: the taproom under its gallery, and the balcony upstairs.
#include "backdrops/interiors/places.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

// Eleven equal steps divide the line from foot to head, so moving either end stretches the whole
// flight. With the inn's foot at {262, 308} and head at {50, 100}, one step is about {-19.3,
// -18.9}: leftwards and up, since y grows downwards.
void staircase(Canvas& c, const Room& room, Vec foot, Vec head) {
  constexpr double treads = 11;
  const Vec step = (head - foot) * (1 / treads);
  // The shadow goes down first so that the treads and rails cover it. Its third corner lies
  // straight below the head, which closes the triangle under the flight.
  shadow(c, {foot, head, {head.x, foot.y}}, {180, 180}, {40, 330}, 0.4);
  for (double i = 0; i < treads; ++i) {
    const Vec at = foot + step * i;
    // The corner at + step is the upper left one just while the flight climbs leftwards; a head to
    // the right of the foot would swap the sides. The extra 3 makes a tread lap over the one
    // before it, so no gap opens between them.
    solid(c, room, at + step, at + Vec{3, 0}, 0.1, pale(room.wood, 0.15));
  }
  rod(c, {foot + Vec{0, 3}, head + Vec{0, 3}}, 9, room.wood);
  // Counting up to and including treads gives twelve posts for eleven treads, so the handrail has
  // one under both of its ends.
  for (double i = 0; i <= treads; ++i)
    rod(c, {foot + step * i, foot + step * i - Vec{0, 40}}, 3, paint::red_timber);
  rod(c, {foot - Vec{0, 40}, head - Vec{0, 40}}, 5, paint::red_timber);
}

void laid_table(Canvas& c, Vec foot, double scale) {
  // While this local lives, points are measured from the table's foot and scaled, so the numbers
  // below are offsets and not places on the sheet.
  const auto here = c.at(foot, scale);
  trestle(c, {0, -14}, 84);
  table(c, {0, 0}, 104, 54, mix(paint::timber, paint::dark_wood, 0.4));
  vase(c, {-24, -58}, 22, paint::white);
  bowl(c, {2, -57}, 20, paint::celadon);
  bowl(c, {28, -59}, 13);
  // The near bench comes after the table because it stands in front of it; the far one, at y =
  // -14, had to come before.
  trestle(c, {4, 20}, 98);
}

}  // namespace

void paint_inn(Canvas& c) {
  const Room room{.eye = {380, 170}, .walls = pale(paint::ochre, 0.82)};
  back_wall(c, room);
  flooring(c, room);
  // Panels 54 wide at a pitch of 72 leave gaps of 18. Eight fit, from x = 20 to x = 524, and the
  // last ends at 578.
  for (double x = 20; x < 580; x += 72) lattice(c, {x, 6}, {x + 54, 84}, 9);
  block(c, box({-5, 92}, {605, 106}), room.wood, 1.2);
  shadow(c, box({0, 106}, {600, 170}), {0, 100}, {0, 166}, 0.4);
  railing(c, {70, 93}, {605, 93}, 38);
  // The kitchen door.
  opening(c, box({290, 196}, {362, 285}), [&] {
    // The wash reaches past the doorway on all four sides, so the dark runs right up to the frame.
    c.wash(box({280, 190}, {370, 290}), {.color = paint::umber, .opacity = 0.8});
  });
  // Two cloths 35 wide, centred on 308 and 344, span 290.5 to 361.5 and so just fill the doorway
  // from 290 to 362.
  for (const double x : {308.0, 344.0}) streamer(c, {x, 196}, {35, 62}, pale(paint::indigo, 0.15));
  staircase(c, room, {262, 308}, {50, 100});
  pillar(c, {44, 308}, 14, 204, room.wood);
  plaque(c, "太白遗风", {330, 50}, 17, paint::lacquer);
  pillar(c, {388, 298}, 14, 192, room.wood);
  // The bill of fare, and the wine on its shelf.
  double x = 226;
  for (const std::string_view dish : {"女儿红", "酱牛肉", "阳春面", "竹叶青", "叫花鸡"}) {
    block(c, box({x, 128}, {x + 20, 184}), paint::silk, 0.6);
    write(c, dish, {x + 10, 156}, {.size = 13, .hand = Hand::brush, .spacing = 2, .vertical = true},
          paint::grey_ink);
    // A slip is 20 wide and the pitch 29, which leaves 9 between neighbours. Five slips start at
    // 226, 255, 284, 313 and 342, so another dish would start at 371 and run towards the pillar at
    // 388.
    x += 29;
  }
  for (const double y : {166.0, 216.0}) {
    rod(c, {{400, y}, {600, y}}, 5, room.wood);
    // This reuses the x left over from the bill of fare, so it must be set afresh for either
    // shelf. Crocks stand at 424, 461, 498, 535 and 572.
    for (x = 424; x < 590; x += 37)
      crock(c, {x, y - 2}, c.chance.between(28, 36), paint::crockery, "酒");
  }
  counter(c, room, {506, 330}, 180, 72);
  book_pile(c, {450, 254}, 30, 2);
  teapot(c, {510, 254}, 20);
  crock(c, {386, 338}, 62, paint::crockery, "酒");
  crock(c, {92, 306}, 62, paint::crockery, "酒");
  laid_table(c, {176, 362}, 1.1);
  dusk(c, paint::umber, 0.28, {{{300, 230}, 260}, {{480, 200}, 150}});
  // The lanterns follow the dusk so that it does not darken them.
  for (const double hook : {190.0, 388.0}) lantern(c, {hook, 106}, 26, 8);
}

void paint_inn_upstairs(Canvas& c) {
  const Room room{.eye = {200, 170},
                  .floor_y = 292,
                  .floor = pale(paint::ochre, 0.35),
                  .flooring = Flooring::boards};
  // Sunset over the town's roofs.
  sky(c, mix(paint::cinnabar, paint::gamboge, 0.6), 0.5, 260);
  c.wash(ellipse({150, 142}, 20, 20), {.color = paint::cinnabar, .opacity = 0.7});
  far_ridge(c, {{-20, 190}, {70, 150}, {170, 178}, {290, 128}, {380, 170}, {500, 150}},
            {.opacity = 0.35});
  birds(c, {220, 112}, 6);
  // The first entry spells out std::pair because the loop has to deduce one element type from the
  // list; the bare braces after it then convert to that type.
  for (const auto& [at, width] :
       {std::pair{Vec{230, 226}, 70.0}, {{390, 222}, 84.0}, {{60, 232}, 90.0}}) {
    // The faintness lasts for one pass of the loop, so the mist and the nearer roofs are painted
    // at full strength.
    const auto afar = c.faint(0.5);
    hall(c, at + Vec{0, 18}, width * 0.8, 20);
  }
  mist(c, {240, 250}, 600, 50);
  leafy_tree(c, {290, 316}, 76, 0, {.color = paint::sap_green});
  roof(c, {110, 290}, 190, 46);
  roof(c, {370, 294}, 170, 42);
  // The floor must follow the tree and the two near roofs: their feet at 316, 290 and 294 reach
  // about or below its edge at 292, and it covers what hangs over.
  flooring(c, room);
  railing(c, {-5, 294}, {470, 294}, 46);
  side_wall(c, room, 470);
  // A window along the side wall.
  const auto on_wall = [&](double y, double times) { return room.nearer({470, y}, times); };
  // The corners go round the window in order: up the wall twice at 84, then back at 226. With y
  // fixed and times changing, a point moves along the wall in depth; with times fixed, it moves up
  // or down.
  block(c, {on_wall(84, 1.1), on_wall(84, 1.4), on_wall(226, 1.4), on_wall(226, 1.1)}, paint::white,
        2);
  // Seven uprights run from 1.1 to 1.4. The bound is a little above 1.4 because repeated adding of
  // 0.05 is inexact and could otherwise lose the last one.
  for (double times = 1.1; times < 1.41; times += 0.05)
    rod(c, {on_wall(84, times), on_wall(226, times)}, 1.6, room.wood);
  for (const double y : {84.0, 96.0, 108.0, 149.0, 161.0, 202.0, 214.0, 226.0})
    rod(c, {on_wall(y, 1.1), on_wall(y, 1.4)}, 1.6, room.wood);
  rafters(c, room, 30);
  fretwork(c, 30, 464, 38, paint::red_timber);
  for (const double x : {26.0, 466.0}) pillar(c, {x, 304}, 18, 268);
  // On a long cord, so that its sign shows below the status bar.
  streamer(c, {76, 116}, {42, 84}, pale(paint::indigo, 0.12), "酒", paint::white);
  // The cord's ends at 56 and 96 meet the top corners of the streamer, which is 42 wide about x =
  // 76. Move the two together.
  rule(c, {{56, 116}, {76, 52}, {96, 116}});
  lantern(c, {410, 52}, 28, 16);
  laid_table(c, {380, 350}, 1.2);
  laid_table(c, {110, 336}, 0.95);
  crock(c, {512, 350}, 50, paint::crockery, "酒");
  dusk(c, mix(paint::cinnabar, paint::umber, 0.6), 0.32, {{{170, 170}, 360}});
}

}  // namespace lanchuan::pack
