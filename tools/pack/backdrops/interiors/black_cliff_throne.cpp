// The cult leader's own chamber: the throne under sun and moon, and some needlework.
#include "backdrops/interiors/places.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

void peony(Canvas& c, Vec centre, double size) {
  // Leaves go down first and reach 1.4 to 2 times the size, while the petals end at about 1.1, so
  // the tips show around the flower.
  for (int leaf = 0; leaf < 7; ++leaf) {
    c.stroke(
        {centre, centre + heading(c.chance.around(90, 130)) * (size * c.chance.between(1.4, 2))},
        {.width = size * 0.55,
         .color = deep(paint::malachite, 0.55),
         .dry = 0.3,
         .blend = Blend::cover});
  }
  // Goes from the outer ring inwards, so inner petals cover the roots of the outer ones. The ring
  // also sets the mix of the colour, which gives each ring its own shade.
  for (const double ring : {0.7, 0.42, 0.16}) {
    // Steps of 48 give eight petals, the last at 336 and so just 24 degrees short of the first;
    // the random turn hides the uneven gap.
    for (double turn = 0; turn < 360; turn += 48) {
      const Vec petal = centre + heading(c.chance.around(turn, 16)) * (size * ring);
      c.wash(ellipse(petal, size * 0.4, size * 0.32),
             {.color = mix(paint::cinnabar, pale(paint::rouge, 0.8), ring),
              .opacity = 1,
              .wobble = 1,
              .rim = 0.7,
              .blend = Blend::cover});
    }
  }
  c.dab(centre, size * 0.14, paint::gamboge, 1, Blend::cover);
}

void embroidery_frame(Canvas& c, Vec foot) {
  // Moves the origin to the foot for as long as this object lives, so it must keep a name even
  // though nothing reads it. Heights above the floor are negative from here on.
  const auto here = c.at(foot);
  ground_shadow(c, {0, 0}, 120);
  for (const double x : {-44.0, 44.0}) {
    rod(c, {{x, 0}, {x, -122}}, 4.5, paint::red_timber);
    rod(c, {{x - 11, 0}, {x + 11, 0}}, 5, paint::red_timber);
  }
  block(c, box({-41, -112}, {41, -46}), paint::white);
  // Drawn after the cloth, so the two bars cover its upper and lower edges.
  for (const double y : {-113.0, -45.0}) rod(c, {{-52, y}, {52, y}}, 4, paint::red_timber);
  peony(c, {-10, -82}, 14);
  peony(c, {20, -66}, 8);
  // Both threads start in the smaller flower and run down to balls of yarn on the floor, each ball
  // covering its thread's end.
  for (const double x : {-70.0, -96.0}) {
    c.stroke(curve({{18, -66}, {0, -30}, {x * 0.5, 2}, {x, 8}}),
             {.width = 1.1, .color = paint::cinnabar, .blend = Blend::cover});
    form(c, ellipse({x, 6}, 5, 5), paint::cinnabar, 0.5);
  }
}

}  // namespace

void paint_black_cliff_throne(Canvas& c) {
  const Rgb purple = mix(mix(paint::indigo, paint::rouge, 0.5), paint::umber, 0.35);
  const Room room{
      .walls = pale(purple, 0.62), .floor = pale(purple, 0.62), .flooring = Flooring::boards};
  back_wall(c, room);
  flooring(c, room);
  form(c, ellipse({300, 150}, 138, 138), deep(purple, 0.55));
  inlay(c, closed(ellipse({300, 150}, 136, 136)), 4);
  glow(c, {244, 98}, 70, 0.6);
  form(c, ellipse({244, 98}, 25, 25), paint::cinnabar);
  // The crescent runs out along the larger circle and back along a smaller one set to its left.
  // The inner arc is reversed to keep one continuous outline; the tips nearly meet, at about {338,
  // 116} and {345, 74}.
  form(c, arc({354, 98}, 25, 25, -110, 130) + reversed(arc({345, 95}, 21, 21.5, -90, 110)),
       paint::white);
  // The curls run from 130 to 409.5 degrees, which leaves some 80 degrees of the ring bare.
  for (int i = 0; i < 14; ++i)
    cloud_curl(c, Vec{300, 150} + heading(130 + i * 21.5) * 118, 22, paint::gold, 0.8);
  // The dais hands back the point on its top where the throne is to stand.
  const Vec top = dais(c, room, {300, 346}, 330, 3, deep(paint::cinnabar, 0.3));
  throne(c, top, 132, paint::lacquer, paint::cinnabar);
  carpet(c, room, {300, 347}, 130, 1.7, deep(paint::cinnabar, 0.1));
  dusk(c, deep(purple, 0.5), 0.5, {{{300, 200}, 260}});
  // From here on things hang or stand in front, and are drawn after the dusk to keep their full
  // colour.
  curtain(c, {4, 0}, 190, 380, deep(purple, 0.1));
  curtain(c, {596, 0}, -190, 380, deep(purple, 0.1));
  swags(c, {0, 4}, {600, 4}, 3, 40, deep(paint::cinnabar, 0.2));
  for (const double x : {150.0, 450.0}) candlestick(c, {x, 318}, 110);
  embroidery_frame(c, {510, 366});
  vase(c, {92, 366}, 78, pale(paint::azurite, 0.6));
  // Has to follow the vase: the flowers sit about its mouth, near 366 - 78 = 288, and cover it.
  for (const Vec at : {Vec{90, 256}, {72, 278}, {110, 280}}) peony(c, at, 16);
}

}  // namespace lanchuan::pack
