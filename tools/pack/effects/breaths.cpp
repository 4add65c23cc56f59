// Inner force: vapours, streams and light.
#include "effects/painters.hpp"
#include "kit/lettering.hpp"

namespace lanchuan::pack::effects {
namespace {

// A billow with a curl drawn in it.
void puff(Canvas& c, Vec centre, double radius, double degrees, Rgb color) {
  // A billow that has hardly begun is left out, as its curl and outline would be mere specks.
  if (radius < 2) return;
  c.wash(ellipse(centre, radius * 1.15, radius),
         {.color = mix(color, paint::white, 0.3),
          .opacity = 0.48,
          .soft = 7,
          .wobble = 4,
          .mottle = 0.5,
          .cloud = {20, 16},
          .turns_to = deep(color, 0.5),
          .turning = {centre - Vec{0, radius}, centre + Vec{0, radius}},
          .blend = Blend::cover});
  // The curl turns 560 degrees, a little over one and a half rounds, while its radius shrinks from
  // 0.98 to 0.1 of the billow's. The pale stroke after it follows the inner part only, moved up
  // and to the left as a highlight.
  const Path curl = traced(
      [&](double s) { return centre + heading(degrees + 560 * s) * (radius * (0.98 - 0.88 * s)); });
  c.stroke(curl, loaded(radius * 0.16, deep(color, 0.75), Taper::both, 0.5));
  c.stroke(shifted(part_of(curl, 0.4, 1), {-1.5, -2}),
           loaded(radius * 0.09, mix(color, paint::white, 0.8)));
}

// Billows that roll from the hand and gather about the target.
void vapour(Canvas& c, const Moment& now) {
  Chance luck(4);
  // Counts down so that the billow in the middle, number 0, is painted last and lies on top of the
  // outer ones, which it covers.
  for (int i = 10; i >= 0; --i) {
    // Steps of 137.5 degrees with a radius that grows by the square root spread the billows evenly
    // over a disc without visible spokes. The outermost, number 10, lies about 60 from the middle.
    const Vec spot = heading(i * 137.5) * (19 * std::sqrt(i));
    // Each billow draws two numbers, this one and its size below. The order of the draws must stay
    // the same, or billows would change size and speed between frames.
    const double come = ease(-0.15, luck.between(0.8, 1.1), now.age);
    const Vec at = mix(now.hand, Vec{spot.x * 1.2 + spot.y * 0.3, spot.y - 8 * now.age}, come);
    puff(c, at, luck.between(16, 36) * (0.25 + 0.75 * come), i * 70 + now.age * 80, now.accent);
  }
}

// A band that winds up about a figure.
void winding(Canvas& c, double degrees, double radius, double width, const Moment& now) {
  const Path helix = traced(
      [&](double s) {
        // The circle is flattened to 15 in height, as if seen nearly from the side, while the band
        // climbs 165 and narrows to 0.7 of its radius.
        const Vec round = heading(degrees + 600 * s - now.age * 70);
        return feet + Vec{round.x * radius * (1 - 0.3 * s), round.y * 15 - 165 * s};
      },
      90);
  sweep(c, helix, width, now.accent, 0.8 * ease(0.8, 3, now.age), rush(0, 1.4, now.age));
}

}  // namespace

void poison(Canvas& c, const Moment& now) {
  vapour(c, now);
  Chance luck(6);
  for (int i = 0; i < 14; ++i) {
    // Both draws come before the test for size, so a bubble that is still hidden does not shift
    // the numbers of the later ones. The cloud of bubbles rises by 20 for each unit of age.
    const Vec at = luck.around({0, 10 - 20 * now.age}, {68, 60});
    const double radius = luck.between(2, 6) * rush(0.7, 1.1, now.age);
    if (radius <= 0) continue;
    c.dab(at, radius, deep(vivid::purple, 0.3), 0.9, Blend::cover);
    c.dab(at - Vec{radius, radius} * 0.3, radius * 0.3, paint::white, 0.9, Blend::cover);
  }
}

void purple_haze(Canvas& c, const Moment& now) {
  const double grown = rush(0.55, 1.2, now.age);
  vapour(c, now);
  for (const double start : {0, 120, 240}) {
    const double turn = start + now.age * 110;
    // The arms start 120 degrees apart but cover 150 each, so the end of one overlaps the start of
    // the next, 30 farther out.
    sweep(c, traced([&](double s) {
            return Vec{0, -12} + heading(turn + 150 * s) * (70 + 30 * s);
          }),
          13, now.accent, 0, grown);
  }
  aura(c, {0, -16}, 44 * grown, paint::white, 0.9);
  glint(c, {0, -16}, 42 * grown, now.accent);
}

void drain(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1, now.age);
  // From the outside in, so that the middle stream lies on top.
  for (const double side : {-2, 2, -1, 1, 0}) {
    const Vec from{-24, -14 + side * 28};
    const Path stream = traced([&](double s) {
      const double sway = 11 * std::sin(s * 8 - now.age * 4 + side * 2) - 14 * side * (s - 1);
      // The second sine is nearly 0 at both ends, which pins the stream to the target and to the
      // hand however much it sways between them.
      return mix(from, now.hand, s) + Vec{0, sway * std::sin(s * 3.14)};
    });
    sweep(c, stream, 11, now.accent, 0.9 * ease(1.1, 3, now.age), ease(-0.2, 1, now.age));
    // The remainder keeps the place within the stream and sends a glint that reaches the hand back
    // to the start. The added 1 keeps it from going negative: side -2 gives -0.74 at age 0, which
    // becomes 0.26.
    glint(c, along(stream, std::fmod(now.age * 0.5 + 1 + side * 0.37, 1)), 9 * grown, now.accent);
  }
  // The whirlpool that swallows it.
  aura(c, now.hand, 34 * grown, paint::ink, 1.2);
  for (const double start : {0, 120, 240}) {
    // Each arm shrinks to nothing at the hand. They go over the dark aura, which itself covers the
    // ends of the streams.
    sweep(c, traced([&](double s) {
            return now.hand + heading(start + 280 * s + now.age * 240) * (46 * grown * (1 - s));
          }),
          9, now.accent);
  }
}

void swirling_script(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1.15, now.age);
  const Vec centre{0, -12};
  aura(c, centre, 112 * grown, now.accent, 0.85);
  ring(c, centre, Vec{60, 60} * grown, 15, now.accent, now.age * 200);
  burst(c, centre, 34, (now.age - 0.6) * 1.6, now.accent, 5);
  double place = 0;
  for (const char* word : {"十", "步", "杀", "一", "人", "千", "里", "不", "留", "行"}) {
    // Ten characters at 36 degrees fill the circle, so another character needs a smaller step. All
    // turn together by up to 150 degrees, quickly at first.
    const double angle = place++ * 36 + 150 * rush(0, 3.5, now.age);
    const Vec at = centre + heading(angle) * ((84 + 4 * now.age) * grown);
    const Shape glyph = outline_of(word, {}, {.size = 40, .hand = Hand::brush});
    // From here to the end of the round the origin is the character's own place, which is why the
    // aura has no offset. The white aura parts the character from the gold ring behind it.
    const auto here = c.at(at, grown, 14 * std::sin(angle / 30));
    aura(c, {}, 25, paint::white, 0.95);
    c.wash_shape(glyph, {.opacity = 1, .blend = Blend::cover});
    for (const Path& edge : glyph) c.stroke(closed(edge), loaded(1.5, paint::ink, Taper::none));
  }
}

void healing(Canvas& c, const Moment& now) {
  const double grown = rush(0, 1, now.age);
  aura(c, {}, 80 * grown, mix(now.accent, paint::white, 0.4), 0.55);
  ring(c, feet, Vec{66, 13} * grown, 7, now.accent, now.age * 120);
  // The band is painted over the aura and the ring, and under the motes.
  winding(c, 90, 58, 13, now);
  rising_motes(c, feet, {58, 160}, now.age, now.accent);
}

void restoring_force(Canvas& c, const Moment& now) {
  const double gathered = rush(0.3, 1.1, now.age);
  for (int i = 0; i < 7; ++i) {
    // Seven arms wind inwards from 92 to 16, so their ends vanish in the aura that is painted over
    // them. The 360.0 keeps the spacing from being cut to whole degrees.
    const Path inwards = traced(
        [&](double s) { return heading(i * 360.0 / 7 + 110 * s + now.age * 30) * (92 - 76 * s); });
    sweep(c, inwards, 9, now.accent, 0.9 * ease(0.6, 2.4, now.age), rush(0, 1.2, now.age));
  }
  aura(c, {}, 56 * gathered, now.accent, 0.7);
  glint(c, {}, 34 * gathered, now.accent);
  rising_motes(c, feet, {50, 150}, now.age, now.accent);
}

}  // namespace lanchuan::pack::effects
