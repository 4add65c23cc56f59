// The washed paper behind a sitter, with a hint of the world: plum, bamboo, hills or a halo.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

void plum(Canvas& c) {
  // Bough and twig share this point, so the twig stays on the bough however chance shifts it.
  const Vec fork = c.chance.around({7, 17}, {2, 3});
  const Path bough{{-2, 34}, c.chance.around({3, 27}, {1, 2}), fork, {15, 10}, {19, 3}, {30, -1}};
  const Path twig{fork, fork + Vec{-2, -7}, fork + Vec{1, -14}};
  const auto distant = c.faint(0.7);
  for (const Path& wood : {bough, twig}) {
    c.stroke(
        wood,
        {.width = length_of(wood) / 24, .color = paint::umber, .taper = Taper::tip, .dry = 0.3});
    // Blossoms come about 8 units apart: wood 40 long gives steps of 0.2.
    for (double t = 0.2; t < 1; t += 8 / length_of(wood)) {
      blossom(c, c.chance.around(along(wood, t), {2.5, 2}), c.chance.between(1.2, 2.6),
              rgb(0xFBE6E0));
    }
  }
}

void bamboo(Canvas& c, Rgb color) {
  for (double y = 92; y > -10; y -= 17) {
    // Six joints, each stroke 16 high on a pitch of 17, so a small gap marks the node; the stalk
    // leans right as it rises.
    const Vec joint{9 - y * 0.07, y};
    c.stroke({joint, joint + Vec{1.1, -16}},
             {.width = 1.8, .color = color, .opacity = 0.3, .taper = Taper::none});
  }
  for (const Vec spray : {Vec{8, 6}, Vec{6, 24}, Vec{78, 2}, Vec{84, 20}}) {
    for (const double fan : {-38.0, 0.0, 36.0}) {
      // Leaves on the left centre on 50 degrees and on the right on 125, so both fans hang inwards
      // and down.
      const Vec way = heading(c.chance.around((spray.x < 40 ? 50 : 125) + fan, 12));
      c.stroke({spray + way, spray + way * c.chance.between(11, 16)},
               {.width = 2.6, .color = color, .opacity = 0.36});
    }
  }
}

void hills(Canvas& c, Rgb color) {
  // The lower ridge is painted second and overlaps the first, so it reads as nearer.
  for (const double top : {42.0, 58.0}) {
    Path ridge;
    for (double x = -10; x < 100; x += 11) ridge.push_back({x, c.chance.around(top, 12)});
    c.wash(curve(ridge) + Path{{95, 99}, {-10, 99}}, {.color = color,
                                                      .opacity = 0.26,
                                                      .wobble = 1.6,
                                                      .fade = Ramp{{0, top - 8}, {0, top + 26}}});
  }
}

}  // namespace

void paint_ground(Canvas& c, const Sitter& s) {
  c.ground(pale(s.ground, 0.92));
  // The wash starts 9 units outside the paper so that its edge stays out of sight.
  c.wash(box({-9, -9}, c.size() + Vec{9, 9}),
         {.color = s.ground,
          .opacity = 0.3,
          .rim = 0,
          .mottle = 0.7,
          .cloud = {30, 22},
          .fade = Ramp{{c.chance.between(20, 60), -5}, {41, 105}}});
  const bool gentle = s.features.frown < 0.35 && s.head.jaw < 0;
  // The first match wins: a shaven sitter in an open robe falls through to the later tests, and a
  // woman under 35 who gets that far has plum however stern she looks.
  if (s.grooming.hair == Hair::shaven && s.dress.robe != Robe::open) {
    c.wash(ellipse({42, 38}, 34, 34),
           {.color = paint::white, .opacity = 0.45, .blend = Blend::cover});
  } else if (s.woman() && s.head.age < 35) {
    plum(c);
  } else if (gentle) {
    bamboo(c, mix(s.ground, paint::grey_ink, 0.6));
  } else {
    hills(c, deep(s.ground, 0.2));
  }
}

}  // namespace lanchuan::pack::portraits
