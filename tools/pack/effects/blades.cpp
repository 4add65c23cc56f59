// Sword strokes.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

// A cut whose edge has passed at age 1, with a thin echo and the drops that it throws.
void cut(Canvas& c, const Path& track, double width, double age, Rgb accent) {
  // The tail sets off only after age 1.1, when the edge has passed, and wipes the stroke away from
  // its start. Its factor of 0.85 leaves a last piece standing, and the main stroke thins as the
  // tail advances.
  const double head = ease(-0.25, 1, age), tail = 0.85 * ease(1.1, 3, age);
  sweep(c, shifted(track, {width * 0.8, -2}), width * 0.25, accent, 0.1 + tail, head * 0.88);
  sweep(c, track, width * (1 - 0.5 * tail), accent, tail, head);
  fling(c, along(track, 0.6), (age - 0.7) * 1.8,
        {50 + width * 1.4, 14, 3.4, paint::ink, bearing(track, 0.55), 45});
}

void flash(Canvas& c, Vec at, double radius, const Moment& now) {
  glint(c, at, radius * ease(0.6, 1, now.age) * ease(2, 1.1, now.age), now.accent);
}

// With its point at the origin, flying to the right.
void flying_sword(Canvas& c, Rgb accent) {
  c.stroke({{-14, 0}, {-104, 0}}, loaded(13, accent, Taper::both, 0.65));
  // The ink shape is 1.4 larger on either side and 3 longer at the point than the white one laid
  // over it, which leaves a dark rim. The guard then hides the blunt end at -54.
  c.fill({{3, 0}, {-9, -4.6}, {-54, -4.6}, {-54, 4.6}, {-9, 4.6}}, paint::ink);
  c.fill({{0, 0}, {-9, -3.2}, {-54, -3.2}, {-54, 3.2}, {-9, 3.2}}, paint::white);
  c.stroke({{-54, 0.8}, {-6, 0.4}}, loaded(2.4, accent, Taper::tip));
  c.stroke(curve({{-52, -10}, {-55, 0}, {-52, 10}}), loaded(4.6, paint::ink));
  c.stroke({{-55, 0}, {-71, 0}}, loaded(3.8, paint::ink, Taper::none));
}

}  // namespace

void sword_arc(Canvas& c, const Moment& now) {
  cut(c, curve({{72, -98}, {8, -62}, {-38, 0}, {-46, 78}}), 28, now.age, now.accent);
  flash(c, {-14, -30}, 34, now);
}

void crossed_arcs(Canvas& c, const Moment& now) {
  const Path falling = curve({{96, -104}, {10, -30}, {-84, 84}});
  // The three cuts follow one another: their own age reaches 1 when the effect's age is 0.7, 1 and
  // about 1.21.
  cut(c, falling, 27, now.age + 0.3, now.accent);
  cut(c, mirrored(falling), 27, now.age, now.accent);
  cut(c, curve({{118, 4}, {0, -6}, {-112, -34}}), 15, now.age * 1.4 - 0.7, now.accent);
  flash(c, {0, -18}, 54, now);
}

void heavy_blade(Canvas& c, const Moment& now) {
  // A clock of its own for what the landing sets off: 0 at age 0.7 and 0.72 at age 1. The ring,
  // the streaks and the drops all run on it.
  const double landed = (now.age - 0.7) * 2.4;
  ring(c, feet, Vec{108, 16} * rush(0, 2, landed), 12, now.accent, -70);
  cut(c, curve({{88, -128}, {24, -98}, {-14, -20}, {-10, 86}}), 52, now.age, now.accent);
  // Up is -90, so three streaks lean to each side and the middle stays open for the blade.
  for (const double angle : {-162, -140, -118, -62, -40, -18}) {
    sweep(c, {feet, feet + heading(angle) * 96}, 14, now.accent, 0.8 * ease(0.8, 4, landed),
          rush(0, 1.3, landed));
  }
  fling(c, feet, landed, {125, 26, 6, paint::ink, -90, 65});
  flash(c, feet - Vec{8, 14}, 44, now);
}

void rain_of_swords(Canvas& c, const Moment& now) {
  constexpr double dive = 118;
  ring(c, feet, Vec{92, 15} * rush(0.6, 1.8, now.age), 8, now.accent, -60);
  Chance luck(3);
  for (std::uint64_t i = 0; i < 13; ++i) {
    // As 5 and 13 share no factor, the swords take each of the 13 columns once but in scattered
    // order: 0, 5, 10, 2, 7 and so on. The height is drawn before the test below, so that a sword
    // not yet due still uses up its number and the others keep their places from frame to frame.
    const Vec mark{static_cast<double>(i * 5 % 13) * 11.5 - 84, luck.between(-14, 78)};
    const double age = now.age - static_cast<double>(i) * 0.075;
    if (age <= 0) continue;
    {
      const auto appearing = c.faint(rush(-0.1, 0.4, age));
      const auto here = c.at(mark - heading(dive) * (62 * ease(0.75, 0, age)), 0.95, dive);
      flying_sword(c, now.accent);
    }
    if (i % 2 == 0) burst(c, mark, 17, (age - 0.55) * 2.5, now.accent, i);
  }
}

}  // namespace lanchuan::pack::effects
