// What crosses the field in a straight line: beams, needles, darts and ice.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

constexpr Vec mark{2, -24};

void beam(Canvas& c, const Path& track, double width, double age, Rgb accent) {
  const double head = rush(0, 0.9, age), tail = 0.95 * ease(1.1, 2.5, age);
  // Before the beam sets off, head and tail are both 0 and there is no line to paint. This also
  // leaves out the glint at the hand.
  if (head <= tail) return;
  // The stroke runs from the far end back to the hand. The three layers share it, from wide to
  // narrow: for a width of 15 they are 24, 15 and 5.7, which gives a dark edge, a coloured body
  // and a white core.
  const Path line = reversed(part_of(track, tail, head));
  c.stroke(line, loaded(width * 1.6, paint::ink, Taper::both, 0.78));
  c.stroke(line, loaded(width, accent));
  c.stroke(line, loaded(width * 0.38, paint::white));
  glint(c, track.front(), width * 1.6 * ease(1.6, 0.4, age), accent);
}

// Throws `count` things from the hand in a fan. Each is painted flying to the right with its point
// at the origin, and stays where it strikes.
void volley(Canvas& c, const Moment& now, int count,
            const std::function<void(Vec to_hand)>& paint) {
  for (int i = 0; i < count; ++i) {
    // Each thing takes the middle of its own slice of the height, so five of them strike from
    // about -58 to 26. The remainder gives each a head start of less than 0.25, so that they do
    // not arrive together.
    const double place = (i + 0.5) / count, age = now.age + 0.25 * std::fmod(i * 0.618, 1);
    const Vec to{14 * std::sin(i * 2.4), -68 + 104 * place};
    const Vec at = mix(now.hand, to, share_of(0, 1, age));
    // Painted before the origin moves, as its place is given from the target, and beneath the
    // thing that strikes there. Fewer things make larger bursts: 12 for nine, 16 for five, 22 for
    // three.
    burst(c, to, 7 + 45.0 / count, (age - 0.85) * 3, now.accent, static_cast<std::uint64_t>(i));
    const auto here = c.at(at, 1, degrees_of(to - now.hand));
    // In the turned frame the hand lies straight behind, on the negative side of x. The distance
    // passed on grows with the flight and then shrinks to 0.3 of its length after the strike, so
    // that trails draw in.
    paint({-(at - now.hand).length() * (1 - 0.7 * ease(1, 2, age)), 0});
  }
}

// With its foot at the origin, pointing to the right.
void crystal(Canvas& c, double length, double width, Rgb accent) {
  if (length < 2) return;
  // The two shoulders stand at different distances from the foot, which keeps the crystal from
  // looking regular.
  const Vec tip{length, 0}, upper{length * 0.66, -width / 2}, lower{length * 0.56, width / 2};
  const Path outline{{0, -width / 5}, upper, tip, lower, {0, width / 5}};
  pool(c, outline, mix(accent, vivid::blue, 0.45), 0.8);
  // The pale facet covers the upper part only, so the lower edge keeps the darker colour beneath.
  pool(c, {{0, 0}, {0, -width / 5}, upper, tip, {length * 0.62, 1}}, paint::white, 0.88);
  c.stroke({tip, lower, outline.back()}, loaded(2.4, deep(accent, 0.75), Taper::nail, 0.3));
  c.stroke({tip, upper, outline.front()}, loaded(1.4, deep(accent, 0.6), Taper::nail, 0.3));
}

void snowflake(Canvas& c, Vec centre, double radius, double degrees) {
  if (radius < 1) return;
  aura(c, centre, radius * 1.5, vivid::blue, 0.8);
  for (int arm = 0; arm < 6; ++arm) {
    // The arm is drawn 10 long and scaled to the radius. Six arms at 60 degrees close the circle.
    const auto here = c.at(centre, radius / 10, degrees + arm * 60);
    c.stroke({{0, 0}, {10, 0}}, loaded(1.4, paint::white, Taper::nail));
    c.stroke({{8, -2.6}, {5.5, 0}, {8, 2.6}}, loaded(1, paint::white, Taper::none));
  }
}

}  // namespace

void finger_beam(Canvas& c, const Moment& now) {
  // The track ends 44 beyond the mark, so the beam goes through the target and does not stop at
  // it.
  beam(c, {now.hand, mark - Vec{44, 0}}, 8, now.age, now.accent);
  burst(c, mark, 30, (now.age - 0.6) * 2, now.accent, 2);
}

void golden_beam(Canvas& c, const Moment& now) {
  const Path track{now.hand, mark - Vec{64, 0}};
  beam(c, track, 15, now.age, now.accent);
  for (const double i : {1, 2, 3}) {
    // The rings follow the beam outwards: they lie at 0.17, 0.34 and 0.51 of the track, start to
    // grow at ages 0.18, 0.36 and 0.54, and reach radii of 20, 28 and 36. Their narrow shape shows
    // them from the side.
    const double radius = (12 + 8 * i) * rush(0.18 * i, 0.18 * i + 0.8, now.age);
    ring(c, along(track, 0.17 * i), {radius * 0.35, radius}, 5, now.accent, 20);
  }
  burst(c, mark, 44, (now.age - 0.6) * 1.9, now.accent, 6);
}

void six_beams(Canvas& c, const Moment& now) {
  const Rgb colors[] = {vivid::red,  vivid::gold,   now.accent,
                        vivid::blue, vivid::purple, vivid::orange};
  for (std::uint64_t i = 0; i < 6; ++i) {
    // The side runs from -2.5 to 2.5. The two middle beams are 0.15 ahead of the effect's age and
    // the outermost 0.05 behind it.
    const double side = static_cast<double>(i) - 2.5, age = now.age + 0.2 - std::abs(side) * 0.1;
    const Vec to = mark + Vec{8 * std::abs(side) - 12, 10 + side * 24};
    // The bend grows with the distance from the middle, so the beams fan out from the hand; past
    // their targets they lean together again.
    const Vec bend = mix(now.hand, to, 0.5) + Vec{0, side * 17};
    beam(c, curve({now.hand, bend, to, to + Vec{-56, -side * 3}}), 9, age, colors[i]);
    burst(c, to, 25, (age - 0.65) * 2, colors[i], i);
  }
}

void needles(Canvas& c, const Moment& now) {
  volley(c, now, 9, [&](Vec to_hand) {
    const Path thread = traced([&](double s) {
      // The thread starts at the needle's rear, at -26, and ends at the hand. Its sway grows along
      // the way, so it does not come loose from the needle.
      return to_hand * s + Vec{-26 * (1 - s), 5 * std::sin(s * 9.4 + now.age * 4) * s};
    });
    c.stroke(thread, loaded(1.5, now.accent, Taper::nail));
    c.stroke({{-30, 0}, {2, 0}}, loaded(3.6, paint::ink, Taper::tip));
    c.stroke({{-29, 0}, {0, 0}}, loaded(1.6, paint::white, Taper::tip));
  });
}

void darts(Canvas& c, const Moment& now) {
  volley(c, now, 3, [&](Vec to_hand) {
    c.stroke({{-20, 0}, to_hand * 0.7}, loaded(5, paint::grey_ink, Taper::tip, 0.8));
    for (const double flutter : {-6, 1, 6}) {
      // The ends of each tail stay fixed and only its middle swings.
      c.stroke(curve({{-30, 0}, {-42, flutter * std::sin(now.age * 9)}, {-56, flutter}}),
               loaded(5, now.accent));
    }
    c.stroke({{-18, 0}, {-31, 0}}, loaded(3, paint::ink, Taper::none));
    c.fill({{3, 0}, {-15, -6}, {-22, 0}, {-15, 6}}, paint::ink);
    c.fill({{0, -0.3}, {-15, -4.5}, {-19, -0.3}}, paint::white);
  });
}

void ice_shards(Canvas& c, const Moment& now) {
  volley(c, now, 5, [&](Vec to_hand) {
    c.stroke({{-10, 0}, to_hand * 0.8}, loaded(9, now.accent, Taper::tip, 0.65));
    // The crystal grows from its foot, so the foot is set back by 36: with a length of 38 the
    // point lies 2 past the place of the strike.
    const auto foot = c.at({-36, 0});
    crystal(c, 38, 13, now.accent);
  });
  snowflake(c, mark, 26 * rush(0.8, 1.3, now.age), now.age * 25);
}

void frost(Canvas& c, const Moment& now) {
  sweep(c, curve({now.hand, {96, 34}, {0, 70}}), 16, now.accent, ease(0.3, 1.2, now.age),
        rush(0, 0.6, now.age));
  const double grown = rush(0.4, 1.05, now.age);
  aura(c, {0, 5}, 92 * grown, now.accent, 0.7);
  // The tallest stand behind.
  for (const auto& [lean, length] : Path{{3, 172},
                                         {-15, 140},
                                         {19, 132},
                                         {-34, 108},
                                         {38, 102},
                                         {-58, 68},
                                         {60, 66},
                                         {-10, 66},
                                         {18, 52}}) {
    // Crystals that lean more also stand farther out, by 0.55 for each degree, so they fan out
    // from a narrow base.
    const auto here = c.at(feet + Vec{lean * 0.55, 4}, 1, lean - 90);
    // Only the length grows with time, so a crystal shoots up at its full thickness. The tallest
    // is about 34 wide and the shortest about 19.
    crystal(c, length * grown, 12 + length * 0.13, now.accent);
  }
  for (const Vec at : Path{{-64, -52}, {58, -66}, {74, -12}, {-34, -88}}) {
    // Flakes higher up are slightly larger: 13.5 at a height of -88, 10.5 at -12. The x place
    // doubles as the starting angle, so that they are not all turned alike.
    snowflake(c, at + Vec{0, now.age * 7}, (10 + at.y * -0.04) * grown, at.x + now.age * 30);
  }
}

}  // namespace lanchuan::pack::effects
