/*
 * Paints an underground passage that ends at a door standing ajar. The far wall, door and floor
 * come first, then three rock arches from far to near, so the view narrows through them to the
 * light. Offsets from c.chance vary the floor joints and the arches.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/light.hpp"
#include "parts/rock_line.hpp"
#include "parts/room.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

void wall_torch(Canvas& c, Vec at, double scale) {
  // The object from c.at must stay alive while the torch is drawn: it holds the shift and scale
  // that let the shapes below use coordinates around {0, 0}.
  const auto here = c.at(at, scale);
  halo(c, {0, -14}, 130, mix(paint::gamboge, paint::cinnabar, 0.2), 0.5);
  block(c, {{-2, 44}, {-4, 0}, {4, 0}, {2, 44}}, paint::dark_wood);
  block(c, box({-7, 22}, {7, 27}), paint::grey_ink);
  flame(c, {0, 0}, 20, 38);
  block(c, {{-6, 8}, {-11, -2}, {11, -2}, {6, 8}}, paint::grey_ink);
}

}  // namespace

void paint_secret_passage(Canvas& c) {
  constexpr Rgb stone = pale(mix(paint::umber, paint::grey_ink, 0.5), 0.16);
  c.ground(deep(stone, 0.6));
  // At the far end a stone door stands ajar, under the sign of the sun and the moon.
  masonry(c, box({220, 120}, {380, 284}), 14, pale(stone, 0.1));
  // Light fills the doorway from x = 264 to 336 first; the two leaves then cover it up to 296 and
  // from 305, which leaves a gap 9 wide.
  block(c, box({264, 180}, {336, 284}), pale(paint::gamboge, 0.4));
  block(c, box({264, 180}, {296, 284}), pale(stone, 0.25));
  block(c, box({305, 180}, {336, 284}), pale(stone, 0.2));
  write(c, "日", {280, 222}, {.size = 22, .hand = Hand::brush}, paint::lacquer);
  write(c, "月", {321, 222}, {.size = 22, .hand = Hand::brush}, paint::lacquer);
  halo(c, {300, 240}, 70, paint::gamboge, 0.4);
  plain(c, {{-20, 284}, {300, 283}, {620, 284}}, stone, pale(stone, 0.45));
  // Rows of paving deepen by a factor of 1.3 towards the viewer. The slanting joints end where the
  // next row begins: at y = 292 half is 46, and 46 + 10 * 0.75 = 53.5 is also half at y = 302.
  for (double y = 292, gap = 10; y < 480; y += gap, gap *= 1.3) {
    const double half = 40 + (y - 284) * 0.75;
    rule(c, weathered(c, {{300 - half, y}, {300 + half, y}}, 1, 30), 1.2, 0.45);
    for (const double across : {-0.9, c.chance.around(-0.3, 0.2), c.chance.around(0.3, 0.2), 0.9})
      rule(c, {{300 + across * half, y}, {300 + across * (half + gap * 0.75), y + gap}}, 1.1, 0.4);
  }
  light_shaft(c, {294, 280}, {307, 280}, {210, 520}, {340, 520}, 0.5, pale(paint::gamboge, 0.5));

  // Three rings of rock, each nearer than the last.
  const Path ring{{-1, 0},      {-0.94, -0.3}, {-1, -0.58},  {-0.7, -0.88}, {-0.1, -1},
                  {0.6, -0.92}, {0.96, -0.62}, {0.92, -0.3}, {1.04, 0}};
  for (const double near : {0.0, 0.45, 1.0}) {
    Path opening;
    for (const Vec p : ring)
      opening.push_back(
          c.chance.around({300 + p.x * (74 + 180 * near),
                           296 + 200 * near * near + p.y * (160 + 300 * near * near + 20 * near)},
                          {7, 5}));
    // The middle ring is the palest: pale gets 0.3 there, against 0.075 for the farthest and 0.025
    // for the nearest.
    const Crag rock{.color = pale(stone, 0.3 - 0.5 * std::abs(near - 0.45)),
                    .shade = paint::ink,
                    .slab = Vec{50, 44} * (1 + near),
                    .moss = 0};
    c.stroke(curve(opening), {.width = 34, .opacity = 0.35, .taper = Taper::none, .soft = 9});
    rock_arch(c, opening, rock);
    // The comparison is exact because near is copied from the same literal in the list; change
    // both together. Drawn here, the torches lie over their own arch and under the nearest one.
    if (near == 0.45) {
      wall_torch(c, {104, 200}, 1);
      wall_torch(c, {496, 200}, 1);
    }
  }
  pebbles(c, {140, 380}, {50, 30}, 9, pale(stone, 0.3));
  pebbles(c, {470, 390}, {50, 30}, 9, pale(stone, 0.3));
  gloom(c, 0.35);
}

}  // namespace lanchuan::pack
