// The city wall and its gate tower across the moat, at sundown.
#include "backdrops/towns/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

constexpr Rgb brick = pale(mix(paint::grey_ink, paint::ochre, 0.35), 0.58);

// A stretch of battlemented wall, from its own middle.
void rampart(Canvas& c, double half, double height) {
  // Battlements are 10 wide with gaps of 5, and the limit keeps the last one inside the wall: a
  // half length of 65 gives 8 of them. They reach 1 below the wall top, where the face painted
  // afterwards hides their lower edge.
  for (double x = -half + 3; x < half - 10; x += 15) {
    block(c, box({x, -height - 9}, {x + 10, -height + 1}), brick, 0.7);
    c.dab({x + 5, -height - 3}, 1, paint::ink, 0.6);
  }
  const Path face{{-half - 5, 0}, {-half, -height}, {half, -height}, {half + 5, 0}};
  masonry(c, face, 6, brick);
  // The two washes start from opposite ends, the dark one from above the top and the green one
  // from below the foot.
  c.wash(face, {.opacity = 0.3,
                .mottle = 1,
                .cloud = {11, 80},
                .fade = Ramp{{0, -height * 1.2}, {0, -height * 0.2}}});
  c.wash(face, {.color = paint::sap_green,
                .opacity = 0.35,
                .mottle = 1,
                .cloud = {16, 20},
                .fade = Ramp{{0, 5}, {0, -height * 0.4}}});
}

// Sets the origin at the middle of the foot line and slopes it along the wall, which is the frame
// rampart expects. The frame ends with this function, so gate has to set its own again.
void stretch_of_wall(Canvas& c, Vec from, Vec to, double height) {
  const Slant on_wall(c, mix(from, to, 0.5), to - from);
  rampart(c, (to - from).length() / 2, height);
}

void drawbridge(Canvas& c) {
  const Path left{{208, 328}, {290, 490}}, right{{262, 322}, {450, 490}};
  c.stroke(shifted(left, {-6, 8}), {.width = 16, .opacity = 0.25, .taper = Taper::none, .soft = 3});
  block(c, left + reversed(right), pale(paint::timber, 0.5));
  // The steps between planks grow with the share already covered, from about 0.017 at the far end
  // to 0.036 half way, so the boards widen towards the viewer.
  for (double share = 0.02; share < 1; share += 0.016 + share * 0.04)
    rule(c, {along(left, share), along(right, share)}, 0.8, 0.35);
  for (const Path& side : {left, right})
    railing(c, along(side, 0.15), side.back(), 17, paint::timber);
}

void gate(Canvas& c, Vec from, Vec to) {
  stretch_of_wall(c, from, to, 112);
  const Slant on_wall(c, mix(from, to, 0.5), to - from);
  // Feet on the ground, straight sides up to 42, then a half circle. Half widths of 33 and 26 give
  // the stone surround and the passage inside it, and the joints drawn below run between the same
  // two radii.
  const auto arch = [](double half) {
    return Path{{-half, 0}} + arc({0, -42}, half, half, 180, 360) + Path{{half, 0}};
  };
  form(c, arch(33), paint::dressed_stone);
  for (double angle = 180; angle <= 360; angle += 15)
    rule(c, {Vec{0, -42} + heading(angle) * 26, Vec{0, -42} + heading(angle) * 33}, 0.6);
  c.fill(arch(26), deep(paint::umber, 0.65));
  // The far mouth of the passage, smaller and set 7 to the right, because the gate is seen at an
  // angle.
  c.fill(Path{{-8, 0}} + arc({7, -34}, 15, 16, 180, 360) + Path{{22, 0}}, pale(paint::ochre, 0.65));
  block(c, {{-26, 0}, {-26, -50}, {-12, -48}, {-12, -3}}, paint::red_timber);
  plaque(c, "襄阳", {0, -92}, 15, paint::plaster, paint::ink);
}

}  // namespace

void paint_xiangyang(Canvas& c) {
  graded_sky(c, pale(paint::ochre, 0.6), pale(mix(paint::gamboge, paint::rouge, 0.3), 0.72), 250);
  orb(c, {508, 130}, 24, pale(paint::cinnabar, 0.25));
  cloud_streak(c, {490, 146}, 190, paint::paper);
  far_ridge(c, {{330, 230}, {430, 176}, {500, 200}, {570, 170}, {650, 210}}, {.opacity = 0.26});
  birds(c, {440, 84}, 7);

  corner_hall(c, {{530, 228}, {40, -4}, {-20, -5}}, 26, {}, {.ridge = 0.3});
  // The walls go from far to near, rising from 66 to 82 and 94, with the gate at 112 last.
  // Neighbouring stretches overlap, for example from x = 480 to 490, so that no gap shows at the
  // joins.
  stretch_of_wall(c, {480, 293}, {610, 279}, 66);

  for (const double x : {386.0, 446.0})
    pennant(c, {x, 240}, 76 - (x - 386) / 6, 26, paint::cinnabar);
  stretch_of_wall(c, {320, 314}, {490, 294}, 82);
  // Painted before the gate, whose wall top then hides the foot of the tower.
  tower(c, {{180, 228}, {140, -17}, {-44, -11}}, 62, 2, {.bays = 5});
  pennant(c, {46, 250}, 110, 48, paint::gamboge, "宋");
  stretch_of_wall(c, {-20, 348}, {130, 331}, 94);
  gate(c, {122, 336}, {346, 311});

  mist(c, {600, 270}, 340, 130, 0.7, pale(paint::gamboge, 0.8));
  // Covers what has been painted below the walls, so that it does not show through the water laid
  // over it.
  c.wash(box({-30, 336}, {640, 520}),
         {.color = paint::paper, .opacity = 0.7, .soft = 10, .blend = Blend::cover});
  water(c, {-30, 330}, {640, 500}, 0.3);
  bank(c, {{-30, 350}, {130, 337}, {340, 313}, {500, 294}, {630, 282}}, 44,
       {.top = paint::sap_green});
  drawbridge(c);
  for (const Vec at : {Vec{196, 336}, {296, 326}}) {
    passer_by(c, at, 30, paint::cinnabar);
    rule(c, {at + Vec{7, 0}, at + Vec{7, -42}});
  }
  passer_by(c, {280, 372}, 38, paint::indigo, true);
  leafy_tree(c, {432, 316}, 70, 0.2, {.color = paint::ochre, .blend = Blend::cover});
  sampan(c, {514, 360}, 66, false);
  rushes(c, {40, 450}, 100, 60);
  dissolve(c);
}

}  // namespace lanchuan::pack
