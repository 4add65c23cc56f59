// The heroine's cottage: mud walls under thatch, her mother's bed and a spinning wheel.
#include "backdrops/interiors/places.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

void thatch(Canvas& c, const Room& room) {
  // The ridge is at x = 340 and the eaves lie 360 to either side, at -20 and 700, so both slopes
  // run out of the picture.
  for (const double side : {-1.0, 1.0}) {
    const Vec ridge{340, -14}, eaves{340 + side * 360, 128};
    block(c, {ridge, eaves, {eaves.x, -14}}, pale(mix(paint::ochre, paint::gamboge, 0.5), 0.35));
    // Lays 400 or so straws down each slope. A straw may start up to 130 * t above the slope's
    // line because the thatch is a wedge that thickens towards the eaves: halfway down the line is
    // at y = 57 and the start no higher than -8, still below the wedge's top at -14.
    for (double t = 0; t < 1; t += 0.0025) {
      const Vec at = mix(ridge, eaves, t) - Vec{0, c.chance.between(0, 130 * t)};
      c.stroke({at, at + Vec{side * 24, c.chance.between(8, 20)}},
               {.width = 1.1, .color = paint::umber, .opacity = 0.5, .dry = 0.4});
    }
    // The rafter goes over the lower ends of the straws and gives the slope a straight edge.
    rod(c, {ridge, eaves}, 9, room.wood);
  }
  rod(c, curve({{130, 66}, {330, 60}, {550, 66}}), 10, room.wood);
  rod(c, {{340, 58}, {340, -5}}, 8, room.wood);
}

void bed(Canvas& c, const Room& room) {
  const Rgb net = pale(paint::indigo, 0.55);
  // The bed is built from back to front: far net, frame, mattress, pillow, quilt, then the near
  // curtains.
  block(c, box({24, 136}, {216, 280}), pale(net, 0.5));
  solid(c, room, {24, 286}, {216, 298}, 0.02, room.wood);
  block(c, {{24, 286}, {36, 268}, {210, 268}, {216, 286}}, pale(paint::gamboge, 0.45));
  ground_shadow(c, {120, 318}, 210, 0.4);
  form(c, blob({{54, 276}, {56, 260}, {74, 262}, {92, 259}, {94, 276}}), paint::plaster);
  // The quilt, turned back at its head, and patched.
  form(c,
       blob({{92, 306},
             {92, 306},
             {90, 280},
             {100, 260},
             {130, 257},
             {160, 264},
             {196, 262},
             {204, 284},
             {202, 308},
             {202, 308},
             {170, 304},
             {136, 311}}),
       pale(paint::indigo, 0.22));
  // The turned-back strip overlaps the quilt's left edge, and so has to follow it.
  form(c, blob({{90, 307}, {87, 280}, {98, 259}, {110, 258}, {101, 282}, {103, 308}}),
       paint::plaster, 0.7);
  for (const double x : {128.0, 150.0, 182.0})
    c.stroke(curve({{x + 6, 264}, {x - 2, 282}, {x, 306}}), {.opacity = 0.5});
  for (int i = 0; i < 60; ++i)
    c.dab(c.chance.around({152, 284}, {42, 18}), 0.9, paint::white, 0.8, Blend::cover);
  block(c, {{156, 280}, {172, 279}, {173, 295}, {157, 296}}, pale(paint::ochre, 0.3), 0.6);
  curtain(c, {24, 136}, 92, 176, net);
  curtain(c, {216, 136}, -92, 176, net);
  // The posts and the top rail lie 1 or 2 outside the net and come last, to cover its edges.
  rod(c, {{23, 326}, {23, 134}, {217, 134}, {217, 326}}, 4, paint::ochre);
}

void spinning_wheel(Canvas& c, Vec foot) {
  const auto here = c.at(foot);
  // The hub is 48 above the floor and the spokes are 42 long, so the wheel clears the ground by 6.
  const Vec hub{0, -48};
  ground_shadow(c, {-20, 0}, 130);
  for (double turn = 0; turn < 360; turn += 36) {
    rod(c, {hub, hub + heading(turn) * 42}, 2.2, paint::timber);
    // Ten straight pieces between neighbouring spokes make the rim. At 39 from the hub, it leaves
    // 3 of each spoke sticking out.
    rule(c, {hub + heading(turn) * 39, hub + heading(turn + 36) * 39}, 1);
  }
  rod(c, {{-16, 0}, hub, {16, 0}}, 4.5);
  rod(c, {{24, 0}, {-78, 0}, {-78, -22}}, 5);
  // The driving cord leaves the top of the rim, goes round the spindle at {-78, -22} and returns
  // to the rim's lower side. Both rim points are about 39 from the hub, so they must change with
  // the wheel's size.
  rule(c, {{-14, -85}, {-78, -22}, {-8, -10}}, 0.6);
  form(c, ellipse({-78, -24}, 9, 5), paint::white, 0.6);
}

}  // namespace

void paint_home(Canvas& c) {
  const Room room{.eye = {340, 170},
                  .walls = pale(paint::ochre, 0.84),
                  .floor = pale(mix(paint::ochre, paint::grey_ink, 0.3), 0.62),
                  .flooring = Flooring::earth};
  back_wall(c, room);
  bare_patch(c, {296, 196}, 60);
  bare_patch(c, {440, 252}, 54);
  // The view comes first, then the shutter with its prop, the sill and the frame over it, so that
  // the frame hides the edge of the hole.
  opening(c, box({388, 118}, {490, 206}), [&] {
    far_ridge(c, {{370, 180}, {420, 146}, {460, 168}, {510, 150}},
              {.color = paint::malachite, .opacity = 0.45});
    for (double x = 392; x < 490; x += 10)
      rod(c, {{x, 210}, {x + c.chance.around(0, 3), 184}}, 1.6, paint::ochre);
    blossom_spray(c, {{496, 172}, {470, 154}, {446, 158}, {420, 146}}, paint::rouge);
  });
  // The shutter, propped open.
  block(c, {{388, 118}, {490, 118}, {480, 134}, {396, 134}}, room.wood);
  rod(c, {{400, 206}, {410, 134}}, 2, room.wood);
  block(c, box({376, 208}, {502, 215}), room.wood);
  rod(c, closed(box({386, 116}, {492, 208})), 5, room.wood);
  flooring(c, room);
  for (const double x : {240.0, 512.0})
    rod(c, curve({{x, 64}, {x - 2, 170}, {x + 1, 288}}), 9, room.wood);
  // The posts have to be up already: their heads at y = 64 then disappear behind the beam that
  // this draws.
  thatch(c, room);
  // Both bunches hang from that beam, which lies between y = 60 and 66, so they move with it.
  bunch(c, {526, 68}, 66, paint::cinnabar);
  bunch(c, {208, 66}, 52, paint::gamboge);
  // A straw hat on its peg.
  form(c, ellipse({546, 166}, 24, 24), pale(paint::gamboge, 0.3));
  for (double turn = 0; turn < 360; turn += 20)
    rule(c, {{546, 164}, Vec{546, 166} + heading(turn) * 23}, 0.5, 0.4);
  bed(c, room);
  // At 54 tall the table's top is near y = 264, and the pot and bowl are set just above that.
  table(c, {326, 318}, 96, 54, room.wood);
  teapot(c, {310, 259}, 20, paint::crockery);
  bowl(c, {346, 260}, 20);
  trestle(c, {318, 344}, 76);
  crock(c, {552, 300}, 52);
  dusk(c, paint::umber, 0.26, {{{420, 190}, 270}, {{140, 260}, 140}});
  light_shaft(c, {388, 130}, {492, 130}, {250, 372}, {440, 372}, 0.5);
  // Stands nearest the viewer, in front of the window's light, so it is drawn last and the dusk
  // does not dim it.
  spinning_wheel(c, {486, 350});
}

}  // namespace lanchuan::pack
