// Palms and the winds that they raise.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

// An open hand, about 100 high, as a print in the accent on ink.
void palm_print(Canvas& c, Vec centre, double scale, Rgb accent) {
  // The hand below is drawn in its own coordinates. The shift, scale and tilt last as long as this
  // local lives, so it needs a name even though nothing reads it.
  const auto here = c.at(centre, scale, -10);
  const Path heel = blob({{-22, -8}, {0, -13}, {21, -9}, {25, 16}, {17, 41}, {-8, 44}, {-22, 24}});
  // Four fingers and then the thumb, each from its root to its tip. The roots lie inside the heel.
  const Shape fingers{curve({{-16, 2}, {-25, -20}, {-30, -38}}),
                      curve({{-7, -4}, {-11, -32}, {-13, -54}}),
                      curve({{4, -4}, {4, -34}, {4, -60}}), curve({{15, -2}, {19, -28}, {21, -51}}),
                      curve({{14, 30}, {33, 14}, {44, -6}})};
  c.stroke(closed(heel), loaded(11, paint::ink, Taper::both, 0.7));
  // The ink of the whole hand goes down before any accent. The two middle fingers are about 15
  // apart halfway up while their ink is 17 wide, so a single loop would lay one finger's ink over
  // its neighbour's accent.
  for (const Path& finger : fingers) c.stroke(finger, loaded(17, paint::ink, Taper::none, 0.68));
  for (const Path& finger : fingers) c.stroke(finger, loaded(11, accent, Taper::none, 0.42));
  pool(c, heel, accent);
  for (const Path& finger : fingers) {
    c.stroke(part_of(finger, 0.25, 1), loaded(4, paint::white, Taper::both, 0.3));
  }
  aura(c, {0, 15}, 27, paint::white, 1.1);
  // A spiral in the hollow of the palm: it turns 680 degrees, just under two turns, while its
  // radius grows from 0 to 14.
  c.stroke(traced([](double s) {
             return Vec{0, 15} + heading(s * 680) * (14 * s);
           }),
           loaded(2.2, deep(accent, 0.3)));
}

// Where the palm is by now. The ease spans ages -0.1 to 1.05, so the hand has already left the
// striker at age 0 and settles just after the height.
Vec flying(const Moment& now) { return mix(now.hand, {4, -14}, ease(-0.1, 1.05, now.age)); }

// Crescents that follow a thing through the air.
void wake(Canvas& c, Vec behind, double size, const Moment& now) {
  // The smallest and hindmost comes first, so that the leading one lies on top. With size 100 the
  // radii are 52, 76 and 100. The rear ones trail up to 48 and 24 per cent of the way back to the
  // striker, and close up by age 2.4.
  for (const double i : {2, 1, 0}) {
    const double radius = size * (1 - 0.24 * i);
    const Vec centre = mix(behind, now.hand, 0.24 * i * ease(2.4, 0.8, now.age));
    sweep(c, arc(centre - Vec{12 * now.age - 14, 0}, radius * 0.7, radius, 95, 265), radius * 0.24,
          now.accent);
  }
}

// Paints one half and then the same half turned by 180 degrees with the colours swapped.
void yin_and_yang(Canvas& c, double radius) {
  const double half = radius / 2;
  for (const bool dark : {false, true}) {
    const auto turned = c.at({}, 1, dark ? 180 : 0);
    const Rgb own = dark ? paint::ink : paint::white, other = dark ? paint::white : paint::ink;
    // Each arc begins where the last one ended. For radius 54 the outline goes from {0, -54} round
    // the right to {0, 54}, back through {0, 0}, and up to {0, -54}.
    pool(c,
         arc({}, radius, radius, -90, 90) + arc({0, half}, half, half, 90, 270) +
             arc({0, -half}, half, half, 90, -90),
         own, 0.9);
    c.dab({0, half}, radius * 0.13, other, 1, Blend::cover);
    // Each pass draws 260 degrees of the rim, so the two overlap and hide each other's thin ends.
    c.stroke(arc({}, radius, radius, -150, 110),
             loaded(radius * 0.13, paint::ink, Taper::both, 0.6));
  }
}

}  // namespace

void palm_wave(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.3, now.age);
  wake(c, flying(now), 88 * grown, now);
  // The drops run on a clock of their own, which passes 0 at age 0.75 and stands at 0.5 at the
  // height.
  fling(c, {0, -14}, (now.age - 0.75) * 2, {105, 22, 4, paint::ink, 180, 75});
  palm_print(c, flying(now), 0.8 * grown + 0.06 * now.age, now.accent);
}

void golden_palm(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.2, now.age);
  const Vec centre = flying(now);
  aura(c, centre, 112 * grown, now.accent, 0.9);
  // 24 rays, 15 degrees apart, close the circle. The count must stay even, or two rays of the same
  // kind would meet at the seam.
  for (int i = 0; i < 24; ++i) {
    const Vec way = heading(i * 15 + now.age * 9) * grown;
    c.stroke({centre + way * 66, centre + way * (i % 2 == 0 ? 116 : 100)},
             loaded(6, i % 2 == 0 ? now.accent : paint::white));
  }
  ring(c, centre, Vec{90, 90} * grown, 11, now.accent, now.age * 90);
  palm_print(c, centre + Vec{-4, 8}, 1.35 * grown, now.accent);
}

void wildfire(Canvas& c, const Moment& now) {
  sweep(c, curve({now.hand, {90, 30}, {10, 62}}), 22, now.accent, ease(0.3, 1.2, now.age),
        rush(0, 0.7, now.age));
  // The fire starts to grow at 0.4, before the trail from the hand is finished at 0.7, so that one
  // leads into the other.
  const double grown = rush(0.4, 1.1, now.age);
  aura(c, {0, 10}, 85 * grown, vivid::orange, 0.6);
  blaze(c, feet + Vec{0, 6}, Vec{150, 185} * grown, now.age * 1.6, now.accent);
  fling(c, {0, 20}, now.age - 0.5, {135, 22, 3, vivid::orange, -90, 42});
}

void blazing_palm(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.2, now.age);
  const Vec centre = flying(now);
  {
    // The flames stream behind it, and stand up once it has landed.
    const auto streaming = c.at(centre, 1, 80 * ease(1.3, 0.5, now.age));
    // Turned about the palm, not about the foot of the flames 70 below it. The braces end the turn
    // before palm_print, which moves to the centre by itself and would otherwise be shifted twice.
    blaze(c, {0, 70 * grown}, Vec{165, 185} * grown, now.age * 1.6, now.accent);
  }
  palm_print(c, centre, 0.85 * grown, vivid::gold);
  for (int sun = 0; sun < 6; ++sun) {
    const Vec at = centre + heading(sun * 60 + now.age * 55) * (86 * grown);
    aura(c, at, 20 * grown, now.accent, 1.2);
    c.dab(at, 9 * grown, vivid::gold, 1, Blend::cover);
    aura(c, at, 9 * grown, paint::white, 1.3);
  }
}

void soft_ripples(Canvas& c, const Moment& now) {
  const Vec centre{4, -14};
  sweep(c, curve({now.hand, {120, -34}, {66, 0}, centre}), 10, now.accent, ease(0.3, 1.2, now.age),
        rush(0, 0.8, now.age));
  aura(c, centre, 70 * rush(0.4, 1, now.age), now.accent, 0.5);
  // From the outermost ring, of radius 92, to the innermost, of 32. Each starts 0.13 later than
  // the last and sits 6 further to the right.
  for (const double i : {0, 1, 2, 3}) {
    const double radius = (92 - 20 * i) * rush(0.3 + 0.13 * i, 1.7 + 0.3 * i, now.age);
    ring(c, centre + Vec{6 * i - 10, 0}, {radius * 0.78, radius}, 11 - 1.5 * i, now.accent,
         130 * i + 70 * now.age);
  }
  // The product of a rise from 0.6 to 1 and a fall from 1 to 2, so it peaks at age 1.
  glint(c, centre, 20 * ease(0.6, 1, now.age) * ease(2, 1, now.age), now.accent);
}

void gale(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.1, now.age);
  const Vec foot = feet + Vec{120 * (1 - grown), 0};
  for (int i = 0; i < 9; ++i) {
    // Radii from 22 at the foot to about 97 at the top. Steps of 137 degrees keep the 70-degree
    // gaps in the loops from lining up.
    const double radius = (22 + 5 * i + 0.55 * i * i) * grown, turn = i * 137 - now.age * 330;
    const Vec centre = foot + Vec{10 * std::sin(i * 0.8 + now.age * 3), -20 * i * grown};
    const auto tilted = c.at(centre, 1, -8);
    sweep(c, arc({}, radius, radius * 0.27, turn + 290, turn), 7 + 1.1 * i, now.accent);
  }
  fling(c, foot - Vec{0, 80}, now.age, {.reach = 112, .count = 30, .size = 3.5});
}

void taiji(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.15, now.age);
  // What follows is in this turning, growing frame, so its measures are constants: the disc to 54,
  // the bands from 80 in to 60, the trigrams from 88 outwards.
  const auto turning = c.at({0, -10}, grown, 330 * rush(0, 3.4, now.age));
  aura(c, {}, 108, now.accent, 0.8);
  for (const double start : {0, 180}) {
    sweep(c, traced([&](double s) { return heading(start + 210 * s) * (80 - 20 * s); }), 15,
          now.accent);
  }
  yin_and_yang(c, 54);
  // The eight trigrams: each bit says whether a line is whole.
  for (int trigram = 0; trigram < 8; ++trigram) {
    const auto here = c.at({}, 1, trigram * 45);
    for (int line = 0; line < 3; ++line) {
      const double y = 88 + 6 * line, gap = (trigram >> line & 1) != 0 ? 0 : 4;
      for (const double side : {-1, 1}) {
        c.stroke({{side * gap, y}, {side * 11, y}}, loaded(3.4, paint::ink, Taper::none, 0.3));
      }
    }
  }
}

}  // namespace lanchuan::pack::effects
