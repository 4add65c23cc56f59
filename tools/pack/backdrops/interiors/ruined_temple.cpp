// A forsaken temple by night, with the moon falling through its roof.
#include "backdrops/interiors/places.hpp"
#include "parts/buddha.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {

void paint_ruined_temple(Canvas& c) {
  const Room room{.eye = {250, 175},
                  .walls = pale(paint::grey_ink, 0.66),
                  .wood = pale(mix(paint::umber, paint::grey_ink, 0.5), 0.15)};
  const Rgb clay = pale(mix(paint::ochre, paint::grey_ink, 0.45), 0.4);
  const Rgb faded = mix(paint::red_timber, paint::grey_ink, 0.4);
  back_wall(c, room);
  bare_patch(c, {300, 246}, 90);
  bare_patch(c, {556, 130}, 70);
  rafters(c, room, 62);
  // The top points lie above the sheet at y = -12, so the hole runs off the upper edge. It follows
  // the rafters because it has to break through them as well as the wall.
  opening(c,
          ragged(c,
                 {{96, -12},
                  {290, -12},
                  {262, 52},
                  {214, 76},
                  {186, 140},
                  {150, 212},
                  {96, 236},
                  {74, 150},
                  {110, 70}},
                 6),
          [&] {
            graded_sky(c, pale(paint::indigo, 0.1), pale(paint::indigo, 0.62), 210);
            // The moon's place is repeated as the first pool of light in the dusk below; move both
            // together.
            orb(c, {196, 40}, 19, paint::white);
            cloud_streak(c, {176, 56}, 110, pale(paint::indigo, 0.5));
            far_ridge(c, {{50, 200}, {110, 170}, {200, 205}}, {.opacity = 0.3});
            leafy_tree(c, {116, 250}, 150, 0.3, {.fullness = 0});
          });
  // Broken battens, painted after the hole so that their ends jut into the night sky.
  for (const auto& [from, to] : {std::pair{Vec{84, 62}, Vec{146, 80}},
                                 {{284, 60}, {226, 96}},
                                 {{100, 20}, {140, 32}},
                                 {{290, 14}, {246, 26}}})
    rod(c, {from, to}, 7, room.wood);
  flooring(c, room);

  masonry(c, {{372, 304}, {376, 256}, {520, 256}, {540, 274}, {548, 304}}, 12);
  {
    // The lean of 5 holds to the end of this block, so the crack and the bare patch are given from
    // the statue's foot and tilt with it.
    const auto leaning = c.at({456, 260}, 1, 5);
    seated_buddha(c, {0, 0}, 182, clay, mix(clay, faded, 0.4));
    c.stroke({{6, -166}, {2, -150}, {9, -140}, {3, -120}, {16, -98}, {10, -78}},
             {.width = 1.6, .rough = 0.9});
    bare_patch(c, {-24, -86}, 22);
  }
  // A strip of torn cloth hangs from y = 68 and narrows to a slanting end. For x = 366 and a
  // length of 120, its right side stops at {374, 152} and its tip at {362, 188}, before the edges
  // are roughened.
  for (const auto& [x, length] : {std::pair{366.0, 120.0}, {392.0, 56.0}, {526.0, 96.0}}) {
    form(c,
         ragged(c, {{x - 11, 68}, {x + 11, 68}, {x + 8, 68 + length * 0.7}, {x - 4, 68 + length}},
                2.5),
         pale(paint::ochre, 0.25), 0.6);
  }
  pillar(c, {44, 362}, 26, 370, faded);
  pillar(c, {574, 350}, 24, 360, faded);
  block(c, {{42, 156}, {52, 146}, {196, 322}, {178, 328}}, room.wood, 1.2);
  {
    // The board gets its own origin and a slant of -11, which is why it is drawn at {0, 0}.
    const auto fallen = c.at({420, 300}, 1, -11);
    plaque(c, "慈航普度", {0, 0}, 16, deep(room.wood, 0.3), clay);
  }
  straw(c, {110, 356}, 130);
  for (int i = 0; i < 16; ++i) {
    // Every shard is the same tile shape; the random place, size and turn tell them apart. The
    // placing ends with the pass, so the shards do not build on one another.
    const auto shard = c.at(c.chance.around({220, 312}, {90, 20}), c.chance.between(0.6, 1.3),
                            c.chance.around(0, 30));
    block(c, {{-8, 0}, {-6, -6}, {7, -5}, {9, 1}}, paint::tile, 0.6);
  }
  for (const double x : {76.0, 140.0, 262.0, 344.0, 500.0, 548.0})
    grass(c, {x, c.chance.around(312, 16)}, 28);
  dusk(c, deep(paint::indigo, 0.3), 0.56,
       {{{196, 40}, 130}, {{124, 150}, 120}, {{320, 300}, 180}, {{450, 150}, 150}});
  // The moonlight enters within the hole, 114 wide at y = 40, and spreads to 210 at the floor. It
  // must follow the dusk, or it would be darkened with the rest.
  light_shaft(c, {150, 40}, {264, 40}, {250, 372}, {460, 372}, 0.42, pale(paint::white, 0.2));
  cobweb(c, {562, 70}, 72, 90);
  // The webs start from the pillars' inner edges: 44 + 13 = 57 on the left and 574 - 12 = 562 on
  // the right. A pillar that is moved or widened needs its web moved too.
  cobweb(c, {57, 72}, 46, 0);
}

}  // namespace lanchuan::pack
