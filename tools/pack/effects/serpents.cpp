// The ink dragon and the golden serpent: bodies that follow their heads along a track.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

// The stretch of the track that a body covers, from its head backwards.
Path body_on(const Path& track, double head, double length) {
  // While the head has gone less far than the body is long, the tail is cut off at the start of
  // the track, so the body seems to come out of it: head 0.5 and length 0.84 give 0 to 0.5. The
  // result is reversed so that share 0 and front() are the neck, which the painters below rely on.
  return reversed(part_of(track, std::max(0.0, head - length), head));
}

// Facing left, with the neck at the origin.
void dragon_head(Canvas& c, double gape, double time, Rgb accent) {
  // The mane fans out behind the head, from -62 to 71 degrees, and is painted first so that the
  // head covers its roots. Adding i to the phase keeps the locks from waving in step. The sine
  // takes radians, while heading takes degrees.
  for (int i = 0; i < 8; ++i) {
    const Vec way = heading(-62 + i * 19);
    const double wave = 6 * std::sin(time * 6 + i);
    const Path lock = curve({{-10, 0}, way * 20, way * 30 + Vec{10, wave}, way * 36 + Vec{24, -4}});
    c.stroke(lock, loaded(11, paint::ink, Taper::both, 0.4));
    c.stroke(lock, loaded(2.6, accent, Taper::both, 0.55));
  }
  for (const Vec root : {Vec{-21, -17}, Vec{-12, -14}}) {
    const auto antler = c.at(root);
    // The beam and the tine are both inked before either is whitened, so no ink line crosses their
    // joint. The widths leave an edge of 1.6 on each side of the beam.
    for (const auto& [width, color] : {std::pair{7.0, paint::ink}, std::pair{3.8, paint::white}}) {
      c.stroke(curve({{0, 0}, {9, -15}, {24, -23}, {38, -36}}), loaded(width, color, Taper::nail));
      c.stroke(curve({{8, -13}, {8, -23}, {12, -31}}), loaded(width * 0.7, color, Taper::nail));
    }
  }
  const auto hide = [&](const Path& outline) {
    c.wash(outline, {.color = accent,
                     .opacity = 1,
                     .mottle = 0.8,
                     .cloud = {9, 4},
                     .turns_to = deep(accent, 0.8),
                     .turning = {{-44, 0}, {8, 0}},
                     .blend = Blend::cover});
    // Three strokes that overlap by a tenth of the outline, so that their thin ends do not leave
    // gaps.
    for (const double from : {0.0, 0.3, 0.6}) {
      c.stroke(part_of(closed(outline), from, from + 0.4),
               loaded(3.8, paint::ink, Taper::both, 0.4));
    }
  };
  // A row of teeth from the gum line y. The sign of the length gives the direction: positive
  // points down for the upper jaw, negative up for the lower. The foremost is 1.7 times as long,
  // 9.35 for a length of 5.5.
  const auto fangs = [&](double y, double length) {
    for (const double x : {-50, -42, -35, -28}) {
      const Path fang{{x - 3, y}, {x, y + length * (x == -50 ? 1.7 : 1)}, {x + 3, y}};
      c.fill(fang, paint::white);
      c.stroke(fang, loaded(0.9, paint::ink, Taper::none));
    }
  };
  // The inside of the mouth. Its last corner turns with the jaw about the hinge at the origin, so
  // the red fills the gap at any gape: at 30 degrees that corner drops from y 6 to about 26.
  pool(c, {{-8, 0}, {-44, 0}, {-34, 8}, rotated({-42, 6}, -gape)}, deep(vivid::red, 0.45));
  {
    // What is painted within these braces turns with the lower jaw. The bristles and teeth come
    // before the hide, which covers their roots, and the tongue after it.
    const auto jaw = c.at({}, 1, -gape);
    for (const double x : {-44, -34, -24}) {
      c.stroke(curve({{x, 10}, {x + 2, 20}, {x + 13, 27}}), loaded(6, paint::ink, Taper::tip));
    }
    fangs(5, -5);
    hide(blob({{2, 2}, {-26, 5}, {-53, 3}, {-52, 11}, {-26, 14}, {-2, 17}}));
    c.stroke(curve({{-14, 2}, {-34, -3}, {-48, -1}, {-62, -9}}), loaded(4.5, vivid::red));
  }
  // After the jaw and before the skull, so that the upper lip covers the roots of the teeth and
  // the skull covers the hinge.
  fangs(-1, 5.5);
  hide(blob({{6, -6},
             {-6, -19},
             {-24, -23},
             {-34, -14},
             {-46, -13},
             {-55, -20},
             {-63, -13},
             {-58, -1},
             {-38, -1},
             {-20, 2},
             {-12, 11},
             {2, 9}}));
  // The nostril, the ridge of the snout, the cheek, and the eye under its brow.
  c.dab({-56, -12}, 2.2);
  c.stroke(curve({{-52, -6}, {-42, -8}, {-32, -6}}), loaded(3, paint::white));
  c.stroke(curve({{-6, -10}, {-2, -1}, {-9, 6}, {-14, 1}}), loaded(2.4, paint::ink));
  c.fill(blob({{-32, -10}, {-25, -16}, {-16, -16}, {-21, -8}}), paint::white);
  c.dab({-24.5, -12}, 2.6, paint::ink, 1);
  c.stroke(curve({{-35, -11}, {-25, -18}, {-8, -23}}), loaded(5, paint::ink));
  for (const double side : {-1, 1}) {
    const double wave = 5 * std::sin(time * 7 + side);
    c.stroke(curve({{-56, -7},
                    {-70, side * 14 - 8},
                    {-60, side * 36 + wave - 4},
                    {-34, side * 44 - wave},
                    {-14, side * 56}}),
             loaded(2.4, paint::ink, Taper::nail));
  }
}

// From the shoulder at the origin, reaching down and forwards, to the left.
void dragon_leg(Canvas& c, Rgb accent) {
  // The elbow is given twice to keep the curve from rounding it off.
  const Path leg = curve({{0, 0}, {12, 19}, {12, 19}, {-8, 33}});
  c.stroke({{10, 18}, {30, 20}}, loaded(7, paint::ink, Taper::tip, 0.5));
  c.stroke(leg, loaded(10, paint::ink, Taper::none, 0.2));
  c.stroke(leg, loaded(4, accent, Taper::both, 0.5));
  // Four claws spread about the end of the leg. Each sets out 14 degrees to one side of its angle
  // and ends 12 to the other, which hooks it.
  for (const double angle : {50, 110, 160, 205}) {
    const Vec palm = leg.back();
    c.stroke(curve({palm, palm + heading(angle + 14) * 11, palm + heading(angle - 12) * 19}),
             loaded(5.5, paint::ink, Taper::tip));
  }
}

void dragon_body(Canvas& c, const Path& spine, Rgb accent) {
  // The full width of the body at a share of the spine: 23.2 at the neck, 28 from 0.2 to 0.45,
  // then tapering nearly to 4 at the tail.
  const auto girth = [](double s) {
    return 4 + 24 * ease(1.05, 0.45, s) * (0.8 + 0.2 * ease(0, 0.2, s));
  };
  // A line along the body. The spine runs from the head on the left to the tail on the right, so
  // positive sides are the belly, and 0.5 is the very edge.
  const auto flank = [&](double side) {
    return traced([&](double s) { return beside(spine, s, side * girth(s)); }, 70);
  };
  const double length = length_of(spine);
  c.stroke(spine, loaded(54, accent, Taper::both, 0.8));
  // Dividing by the length turns a distance into a share, so the spikes stay 11 apart however much
  // of the body has come out: at length 220 the step is 0.05. The tips are held to 1, the end of
  // the spine.
  for (double s = 0.04; s < 1; s += 11 / length) {
    c.stroke({beside(spine, s, -0.4 * girth(s)),
              beside(spine, std::min(1.0, s + 7 / length), -0.8 * girth(s) - 4)},
             loaded(8, paint::ink, Taper::tip, 0.3));
  }
  for (const double s : {0.2, 0.62}) {
    // Legs shrink while the body is short: at length 100 they have half their size.
    const auto shoulder = c.at(along(spine, s), std::min(1.0, length / 200), bearing(spine, s));
    dragon_leg(c, accent);
  }
  for (const double fan : {-35, -12, 12, 35}) {
    c.stroke({spine.back(), spine.back() + heading(bearing(spine, 1) + fan) * 28},
             loaded(8, paint::ink, Taper::both, 0.4));
  }
  // Painted after the spikes, the legs and the tail's tuft, whose inner ends it covers. Scales and
  // belly go on top of it.
  pool(c, ribbon(spine, girth), deep(accent, 0.88));
  c.stroke(flank(0.33), loaded(7, mix(accent, paint::white, 0.6), Taper::nail));
  for (double s = 0.01; s < 0.96; s += 6.5 / length) {
    // The frame is scaled so that the marks fit a body 28 wide, with edges at -14 and 14. Three
    // scales fill the back, the middle one set 3 along so that the rows interlock, and the line
    // from 6 to 13 marks a belly plate.
    const auto here = c.at(along(spine, s), girth(s) / 28, bearing(spine, s));
    for (const Vec scale : {Vec{0, -9}, Vec{3, -3.5}, Vec{0, 2}}) {
      c.stroke(arc(scale, 4, 3.4, -85, 85), loaded(2.1, accent));
    }
    c.stroke({{0, 6}, {1, 13}}, loaded(1, paint::ink, Taper::none));
  }
  c.stroke(flank(0.5), loaded(2.4, paint::ink, Taper::nail));
}

}  // namespace

void dragon(Canvas& c, const Moment& now) {
  const Path track = curve({{232, 10},
                            {206, 44},
                            {172, 22},
                            {158, -44},
                            {122, -66},
                            {98, -16},
                            {78, 30},
                            {46, 14},
                            {30, -22},
                            {-4, -34},
                            {-52, -40}});
  // The lunge covers 0.86 of the track by age 1.1, and a slow creep adds the other 0.14 between 1
  // and 2.2. The two shares must not add up to more than 1, the end of the track.
  const double head = 0.86 * ease(-0.45, 1.1, now.age) + 0.14 * share_of(1, 2.2, now.age);
  const Path spine = body_on(track, head, 0.84);
  burst(c, {-14, -16}, 62, (now.age - 0.7) * 2.2, now.accent, 4);
  dragon_body(c, spine, now.accent);
  // Share 0 of the spine is the neck, so the head sits on the front of the body and is painted
  // over it. It grows from 0.55 to 1.1 as it comes nearer.
  const auto neck = c.at(spine.front(), 0.55 + 0.55 * rush(0, 1, now.age), -12);
  dragon_head(c, 8 + 22 * ease(0.3, 1, now.age), now.age, now.accent);
}

void golden_serpent(Canvas& c, const Moment& now) {
  const Path track = traced(
      [&](double s) {
        // A straight line with a little over two waves laid across it. The second sine is 0 at the
        // start and nearly 0 at the end, so the track still leaves from the hand and arrives at
        // its target.
        return mix(now.hand, {-40, -20}, s) + Vec{0, 40 * std::sin(s * 14) * std::sin(s * 3.14)};
      },
      90);
  // The plain share of the age keeps the serpent creeping when the ease is over: 0.92 of the track
  // at age 1, 0.96 at 2.
  const Path spine = body_on(track, 0.88 * ease(-0.3, 1, now.age) + 0.04 * now.age, 0.8);
  burst(c, {-8, -20}, 36, (now.age - 0.7) * 2.2, now.accent, 3);
  c.stroke(spine, loaded(16, paint::ink, Taper::nail, 0.5));
  c.stroke(spine, loaded(10.5, now.accent, Taper::nail));
  c.stroke(spine, loaded(3, paint::white, Taper::both, 0.4));
  // Takes just 0.4 of the body's slope, so a neck at 50 degrees tilts the head by 20 and it goes
  // on facing its target.
  const auto head = c.at(spine.front(), 1, 0.4 * bearing(spine, 0));
  for (const double fork : {-5, 5}) {
    c.stroke(curve({{-20, 0}, {-30, 0}, {-39, fork}}), loaded(2.4, vivid::red, Taper::nail));
  }
  const Path skull = blob({{5, -4}, {-5, -10}, {-17, -6}, {-24, 0}, {-17, 6}, {-5, 10}, {5, 4}});
  pool(c, skull, now.accent);
  // The outline stays open at the back, where the head runs into the body.
  c.stroke(part_of(skull, 0.03, 0.85), loaded(2.6, paint::ink));
  for (const double y : {-4, 4}) c.stroke({{-15, y * 0.8}, {-8, y * 1.3}}, loaded(3, paint::ink));
}

}  // namespace lanchuan::pack::effects
