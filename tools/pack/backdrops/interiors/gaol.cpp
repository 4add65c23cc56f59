// The yamen's gaol, from the passage: timber bars, irons, straw and one high window.
#include "backdrops/interiors/places.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

void bars(Canvas& c, double left, double right) {
  const Rgb wood = deep(paint::umber, 0.3);
  // Posts are 12 wide with gaps of 19. From 8 to 114 that makes four, the last ending at 113.
  for (double x = left; x < right; x += 31) {
    block(c, box({x, -5}, {x + 12, 396}), wood, 1.3);
    c.stroke(
        {{x + 4, 0}, {x + 4, 390}},
        {.width = 4, .color = paint::ochre, .opacity = 0.35, .dry = 0.8, .blend = Blend::cover});
  }
  // The rails go over the posts. The bolts repeat the posts' steps, offset by half a post, so the
  // two loops must keep the same spacing.
  for (const double y : {44.0, 300.0}) {
    block(c, box({left - 8, y}, {right + 4, y + 15}), wood, 1.3);
    for (double x = left; x < right; x += 31) c.dab({x + 6, y + 7}, 2.4);
  }
}

}  // namespace

void paint_gaol(Canvas& c) {
  const Rgb stone = pale(paint::grey_ink, 0.5);
  const Room room{.floor_y = 280, .floor = stone};
  // Great squared blocks, each of its own shade.
  for (double y = -6, offset = 0; y < 280; y += 26, offset = 30 - offset) {
    // The offset switches between 0 and 30 from row to row, so the joints do not line up, and an
    // offset row starts left of the picture to leave no gap. Eleven rows from -6 end exactly on
    // the floor line at 280.
    for (double x = -offset; x < 600; x += 62)
      block(c, box({x, y}, {x + 62, y + 26}), pale(stone, c.chance.between(0, 0.45)), 0.8);
  }
  // One cloudy wash over all the blocks ties their separate shades into a single wall.
  c.wash(box({0, 0}, {600, 280}), {.opacity = 0.16, .mottle = 1, .cloud = {16, 150}});
  opening(c, box({300, 34}, {372, 80}), [&] { sky(c, paint::azurite, 0.3, 120); });
  for (double x = 312; x < 370; x += 16) rod(c, {{x, 34}, {x, 80}}, 4, paint::ink);
  flooring(c, room);
  form(c, ellipse({300, 214}, 30, 30), pale(stone, 0.5));
  write(c, "囚", {300, 214}, {.size = 42, .hand = Hand::brush});
  // Days scratched into the wall, and the irons.
  for (double x = 160; x < 226; x += 22)
    write(c, "正", {x, 244}, {.size = 15, .hand = Hand::brush}, paint::paper);
  for (const double x : {388.0, 428.0}) {
    hanging_chain(c, curve({{x, 130}, {x + 2, 190}, {x - 2, 240}}));
    // The ring's radius of 8 puts its top at y = 240, where the chain ends.
    rule(c, closed(ellipse({x - 2, 248}, 8, 8)), 3, 0.95);
  }
  straw(c, {200, 306}, 190);
  straw(c, {420, 322}, 130);
  bowl(c, {318, 326}, 26);
  dusk(c, deep(paint::indigo, 0.55), 0.6, {{{336, 60}, 90}, {{260, 270}, 210}, {{490, 150}, 130}});
  light_shaft(c, {300, 50}, {374, 50}, {150, 350}, {320, 350}, 0.45);
  // The bars stand between the viewer and the cell, so they come after its contents, the dusk and
  // the shaft of light.
  bars(c, 8, 114);
  bars(c, 484, 600);
  // The chain's ends fall on the last two posts, at 70 to 82 and 101 to 113, and the lock covers
  // its lowest part.
  hanging_chain(c, curve({{76, 200}, {92, 232}, {112, 204}}));
  block(c, box({82, 230}, {104, 244}), paint::gold);
  // The torch leans out from the post at 484, and its flame sits on the far tip.
  rod(c, {{488, 186}, {466, 140}}, 6);
  flame(c, {465, 143}, 24, 48);
}

}  // namespace lanchuan::pack
