// The doctor's shop: a wall of drawers, herbs drying, and a dose on the boil.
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

void medicine_chest(Canvas& c, const Room& room) {
  solid(c, room, {14, 96}, {236, 300}, 0.08, paint::dark_wood);
  constexpr std::string_view herbs[] = {"当归", "甘草", "人参", "白术", "茯苓", "川芎",
                                        "黄芪", "半夏", "陈皮", "桂枝", "杜仲"};
  std::size_t next = 0;
  // Six rows of six drawers, with gaps of 3 and 3.5 between them; the last ends at {229.5, 267},
  // inside the chest's front.
  for (double y = 102; y < 270; y += 28) {
    for (double x = 20; x < 220; x += 35.5) {
      block(c, box({x, y}, {x + 32, y + 25}), pale(paint::red_timber, c.chance.between(0.1, 0.35)),
            0.6);
      c.fill(box({x + 6, y + 3}, {x + 26, y + 14}), paint::paper);
      // Eleven labels go round over 36 drawers. With six to a row, the rows begin at labels 0, 6,
      // 1, 7, 2 and 8, so no two rows read alike.
      write(c, herbs[next++ % std::size(herbs)], {x + 16, y + 8.5}, {.size = 8});
      c.dab({x + 16, y + 19}, 2, paint::gamboge, 1, Blend::cover);
    }
  }
  // The jars stand at y = 96, the upper edge of the chest's front.
  for (double x = 40; x < 230; x += 35)
    crock(c, {x, 96}, c.chance.between(22, 31),
          c.chance.happens(0.5) ? paint::celadon : pale(paint::azurite, 0.5));
}

void steelyard(Canvas& c, Vec hook) {
  // The hook is the origin, and the cord goes up 110 from it. For the hook at y = 180 it starts at
  // 70.
  const auto here = c.at(hook);
  rule(c, {{0, -110}, {0, 0}}, 0.7);
  // The beam slopes up to the right. The pan's strings meet it at x = -14 and the weight's cord at
  // x = 32, so those heights must change with the slope.
  rod(c, {{-16, 2}, {44, -5}}, 2);
  rule(c, {{-25, 36}, {-14, 2}, {-3, 36}}, 0.6);
  bowl(c, {-14, 46}, 26, paint::gold);
  rule(c, {{32, -4}, {32, 12}}, 0.6);
  c.dab({32, 15}, 4);
}

}  // namespace

void paint_clinic(Canvas& c) {
  const Room room{
      .eye = {450, 170}, .walls = pale(paint::malachite, 0.86), .flooring = Flooring::flags};
  back_wall(c, room);
  opening(c, box({446, 104}, {560, 285}), [&] {
    bank(c, {{430, 250}, {500, 244}, {580, 250}}, 40);
    for (const double x : {470.0, 520.0, 545.0}) bamboo(c, {x, 262}, 170, -0.1, 0.55);
  });
  // The frame follows the view through the window, so it covers the edge of the hole. The two
  // cloths, each 52 wide, then fill 449 to 501 and 505 to 557 within it.
  rod(c, {{444, 285}, {444, 102}, {562, 102}, {562, 285}}, 7, room.wood);
  streamer(c, {475, 106}, {52, 84}, pale(paint::indigo, 0.12), "医", paint::white);
  streamer(c, {531, 106}, {52, 84}, pale(paint::indigo, 0.12), "药", paint::white);
  flooring(c, room);
  rafters(c, room, 22);
  plaque(c, "妙手回春", {332, 52}, 19, deep(paint::malachite, 0.6));
  medicine_chest(c, room);
  for (double x = 432; x < 590; x += 27)
    bunch(c, {x, 30}, c.chance.between(46, 66),
          mix(paint::sap_green, paint::ochre, c.chance.between(0, 1)));
  steelyard(c, {378, 180});
  // Stands in front of the chest and so is drawn after it. At 82 tall its front edge is at y =
  // 274, and the wares below are set just behind that, at about 268.
  counter(c, room, {226, 356}, 290, 82);
  book_pile(c, {132, 268}, 38, 3);
  rod(c, {{200, 254}, {216, 228}}, 4, paint::timber);
  bowl(c, {200, 269}, 36, paint::dressed_stone);
  calabash(c, {268, 268}, 50);
  bowl(c, {318, 269}, 22);

  // The little stove.
  crock(c, {468, 358}, 52, pale(paint::red_timber, 0.25));
  // The upper half of an ellipse makes the fire door, and the flame starts on its sill at y = 350.
  // The teapot goes on the stove's mouth, near 358 - 52 = 306.
  c.fill(arc({468, 350}, 10, 18, 180, 360), paint::lacquer);
  flame(c, {468, 350}, 14, 18);
  teapot(c, {468, 308}, 32, paint::crockery);
  dusk(c, paint::ochre, 0.32, {{{470, 230}, 280}, {{230, 230}, 170}});
  // Steam comes after the dusk so that it stays pale.
  wisp(c, {443, 282}, 80, 6);
}

}  // namespace lanchuan::pack
