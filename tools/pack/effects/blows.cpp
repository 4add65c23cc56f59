// Fists and claws: effects that are all in the landing.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

constexpr Vec chest{6, -18};

// The streak of a blow on its way in, which arrives at age 0.7.
void onrush(Canvas& c, Vec to, double degrees, double width, double age, Rgb accent) {
  // The angle names the side that the blow comes from: the track starts out there and runs in to
  // the target. A width of 13.8 gives a run of 97.6.
  const Path track{to + heading(degrees) * (70 + 2 * width), to};
  sweep(c, track, width, accent, ease(0.4, 1.3, age), rush(-0.1, 0.8, age));
}

void landing(Canvas& c, Vec at, double degrees, double radius, double age, Rgb accent,
             std::uint64_t seed) {
  onrush(c, at, degrees, radius * 0.3, age, accent);
  // The burst is held back until age 0.6 and catches up at 1, from where it follows the age
  // itself, so there is no jump between the two.
  burst(c, at, radius, age < 1 ? share_of(0.6, 1, age) : age, accent, seed);
}

void crack(Canvas& c, Vec from, double degrees, double length, double grown, Rgb accent) {
  // The angle is the seed, so a crack keeps its shape in each frame while it grows. Adding 360
  // keeps the seed positive for angles such as -80, which could not be converted to an unsigned
  // number.
  Chance luck(static_cast<std::uint64_t>(degrees + 360));
  Path line{from};
  for (int i = 0; i < 6; ++i) {
    const double veer = (i % 2 == 0 ? 1 : -1) * luck.between(10, 42);
    // Six steps make up for what the zigzag loses. For a length of 98 each is about 17.8, and the
    // end comes out near 98 from the start.
    line.push_back(line.back() + heading(degrees + veer) * (length / 5.5));
  }
  if (grown <= 0) return;
  c.stroke(part_of(line, 0, grown), loaded(9, paint::ink, Taper::tip, 0.3));
  c.stroke(part_of(line, 0, grown * 0.85), loaded(3.6, accent, Taper::tip));
}

}  // namespace

void impact(Canvas& c, const Moment& now) { landing(c, chest, 4, 46, now.age, now.accent, 1); }

void heavy_impact(Canvas& c, const Moment& now) {
  const double spread = rush(0.7, 2.4, now.age);
  ring(c, feet, Vec{105, 15} * spread, 9, now.accent, -60);
  landing(c, chest, -6, 72, now.age, now.accent, 4);
  for (const double x : {30, 62}) {
    // The arcs open towards the striker and slide away behind the target as the spread grows. At
    // full spread their centres have moved by 30 and 62, and the farther one is the smaller.
    if (spread > 0) {
      sweep(c, arc(chest + Vec{20 - x * spread, 0}, 48, 112 - x * 0.6, 100, 260), 13, now.accent);
    }
  }
}

void flurry_of_blows(Canvas& c, const Moment& now) {
  struct Hit {
    Vec at;
    double degrees, radius, delay;
  };
  // Counting the seed up gives each hit a burst of its own that stays the same in all frames. With
  // their delays, the hits land at ages 0.55, 0.78, 1, 1.35 and 1.65, the largest at 1.
  std::uint64_t seed = 0;
  for (const Hit& hit :
       {Hit{{18, -52}, -14, 28, -0.45}, Hit{{-14, 24}, 16, 30, -0.22}, Hit{chest, 0, 44, 0},
        Hit{{26, 30}, 22, 27, 0.35}, Hit{{-24, -48}, -20, 30, 0.65}}) {
    landing(c, hit.at, hit.degrees, hit.radius, now.age - hit.delay, now.accent, ++seed);
  }
}

void twin_fists(Canvas& c, const Moment& now) {
  landing(c, {4, -46}, -24, 44, now.age, now.accent, 2);
  landing(c, {0, 22}, 24, 44, now.age, vivid::blue, 3);
}

void seven_ruptures(Canvas& c, const Moment& now) {
  for (std::uint64_t i = 0; i < 7; ++i) {
    // The order is a double, so the seventh of a circle, about 51.4 degrees, is not cut to a whole
    // number. The bursts sit at 74 of the crack's 98 and go off one by one, from age 0.65 to 1.01.
    const double order = static_cast<double>(i), angle = order * 360 / 7 - 80;
    crack(c, chest, angle, 98, rush(0.45, 1.1, now.age), now.accent);
    burst(c, chest + heading(angle) * 74, 22, (now.age - 0.65 - order * 0.06) * 1.8, now.accent, i);
  }
  landing(c, chest, 0, 42, now.age, now.accent, 9);
}

void claws(Canvas& c, const Moment& now) {
  for (const double i : {-1, 0, 1}) {
    // The claws rake slightly out of step, 0.08 apart, and the middle one is the widest at 17
    // against 14.
    const double age = now.age - 0.08 * i;
    const Path track = shifted(curve({{52, -78}, {8, -40}, {-24, 8}, {-40, 56}}), Vec{22, 13} * i);
    sweep(c, track, 17 - 3 * std::abs(i), now.accent, ease(1.3, 3.2, age), ease(-0.3, 1, age));
  }
  fling(c, {-10, 0}, (now.age - 0.7) * 1.6, {90, 20, 4, now.accent, 150, 60});
}

void ink_splash(Canvas& c, const Moment& now) {
  const Path track = curve({now.hand, {110, -78}, {20, -66}, {-52, -4}, {-20, 52}, {56, 38}});
  sweep(c, track, 32, now.accent, ease(0.5, 2.4, now.age), rush(0, 1.3, now.age));
  const double grown = rush(0.6, 1.15, now.age);
  // The accent goes down first and reaches farther, so it shows as a rim around the ink.
  splash(c, {-14, -8}, 92 * grown, now.accent, 8);
  splash(c, chest, 76 * grown, paint::ink, 3);
  splash(c, {48, 44}, 28 * rush(0.9, 1.4, now.age), paint::ink, 5);
  fling(c, chest, (now.age - 0.6) * 2, {.reach = 118, .count = 40, .size = 5});
  // The ink runs.
  for (const double x : {-34, -12, 9, 31}) {
    // The sine only makes the runs uneven: the four come to about 45, 71, 68 and 48 at full
    // length. Without the test below, a stub 4 long would show before the ink runs.
    const double run = (58 + 24 * std::sin(x)) * rush(1, 2.8, now.age);
    if (run > 0) c.stroke({{x, 14 + run}, {x, 10}}, loaded(4.5, paint::ink, Taper::nail));
  }
  glint(c, chest, 36 * grown * ease(1.9, 1, now.age), now.accent);
}

}  // namespace lanchuan::pack::effects
