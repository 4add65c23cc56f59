// What is done in a scene: a show of skill, a blow, and the work of the healer and the smith.
#include "parts/wares.hpp"
#include "scene_effects/painters.hpp"

namespace lanchuan::pack::scenes {
namespace {

// Hip, neck, then elbow and hand of each arm, then knee and foot of each leg.
Path stance(int number) {
  // clang-format off
  const Path stances[] = {
      {{-40,20}, {-40,-28}, {-58,-8}, {-40,-12}, {-22,-8}, {-36,-16}, {-52,48}, {-50,78}, {-28,48}, {-30,78}},
      {{-30,2}, {-32,-46}, {-56,-58}, {-52,-86}, {-8,-44}, {16,-52}, {-32,40}, {-32,78}, {2,-2}, {-8,30}},
      {{8,36}, {26,-8}, {0,-8}, {-26,-18}, {54,-12}, {82,-14}, {-22,58}, {-54,78}, {44,42}, {44,78}},
      {{10,-8}, {-12,-48}, {-38,-46}, {-60,-62}, {12,-54}, {32,-66}, {2,26}, {-26,14}, {46,-16}, {84,-28}},
      {{0,38}, {0,-10}, {-28,-12}, {-54,-24}, {28,-12}, {54,-24}, {-34,44}, {-40,78}, {34,44}, {40,78}}};
  // clang-format on
  return stances[number];
}

// The master moves swiftly from each stance to the next, and rests in it.
Path master_at(double time) {
  // Just under 4, so that whole is at most 3 and the next stance at most 4, the last of the five.
  // A full 4 would ask for a sixth. The lower end relies on share_of not going below 0, as the
  // afterimage asks for times before 0.
  const double beat = 3.999 * share_of(0.05, 0.8, time), whole = std::floor(beat);
  Path joints = stance(static_cast<int>(whole));
  const Path next = stance(static_cast<int>(whole) + 1);
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // The move takes the first 0.6 of a beat and the rest is stillness. At time 0.3 the beat is
    // 1.33, so the figure is on its way from stance 1 to stance 2. Joints are mixed by index, so
    // the stances must list them in the same order.
    joints[i] = mix(joints[i], next[i], ease(0, 0.6, beat - whole));
  }
  return joints;
}

void silhouette(Canvas& c, const Path& joints, Rgb color) {
  // The trunk is about 48 long in each stance, so up is close to a unit vector along it. Head and
  // shoulders are placed with it and lean with the body.
  const Vec hip = joints[0], neck = joints[1], up = (neck - hip) * (1 / 48.0);
  for (const std::size_t arm : {2U, 4U}) {
    const Vec elbow = joints[arm], hand = joints[arm + 1], cuff = mix(elbow, hand, 0.65);
    c.stroke(curve({neck - up * 5, elbow, hand}), loaded(13, color, Taper::nail, 0.2));
    // The two lower corners are offset straight down rather than along the arm, so the sleeve
    // hangs whichever way the arm points.
    pool(c, blob({neck - up * 6, elbow, cuff, cuff + Vec{-5, 21}, elbow + Vec{-2, 14}}), color,
         0.85);
    c.stroke({hand + Vec{0, 2}, hand + Vec{1, -8}}, loaded(6, color, Taper::nail));
  }
  for (const std::size_t leg : {6U, 8U}) {
    const Vec knee = joints[leg], foot = joints[leg + 1];
    c.stroke({hip, knee}, loaded(18, color, Taper::none, 0.3));
    // The foot is 0.3 of the shin's length and stands nearly square to it, so it turns with the
    // leg and needs no joint of its own.
    c.stroke({knee, foot, foot + rotated(foot - knee, -85) * 0.3},
             loaded(16, color, Taper::tip, 0.2));
  }
  // The trunk comes after the limbs, to cover where they join it.
  c.stroke({neck - up * 8, hip}, loaded(22, color, Taper::none, 0.25));
  c.stroke(curve({hip, hip + Vec{-12, 16}, hip + Vec{-34, 26}}),
           loaded(22, color, Taper::tip, 0.6));
  c.dab(neck + up * 12, 9, color, 1, Blend::cover);
  // The sash stays red whatever colour is passed, and is painted last so that the robe does not
  // hide it.
  c.stroke(curve({hip + Vec{11, -8}, hip + Vec{-14, -7}, hip + Vec{-30, -14}, hip + Vec{-48, -6}}),
           loaded(5.5, vivid::red, Taper::nail));
}

// Clear paper behind a small picture, to part it from the scene.
void vignette(Canvas& c) { aura(c, {}, 98, paint::paper, 1.7); }

void iron(Canvas& c, const Path& outline) {
  pool(c, outline, deep(paint::grey_ink, 0.35));
  c.stroke(closed(outline), loaded(3, paint::ink, Taper::nail, 0.4));
}

}  // namespace

void demonstration(Canvas& c, double time) {
  aura(c, {}, 112, paint::paper, 1.1);
  // Ties two movements together: as the ring opens to a radius of 100, the sweep around the master
  // thins from 15 to nothing.
  const double closing = rush(0.68, 0.9, time);
  ring(c, {}, Vec{100, 100} * closing, 16, vivid::orange, time * 400);
  sweep(c, arc({}, 98, 70, time * 700 - 190, time * 700), 15 * (1 - closing), vivid::orange);
  {
    // The braces end the faintness before the master himself is painted over his afterimage. That
    // shadow lags by 0.08, a little more than one of the sixteen frames.
    const auto afterimage = c.faint(0.25);
    silhouette(c, master_at(time - 0.08), paint::grey_ink);
  }
  silhouette(c, master_at(time), paint::ink);
}

void blow(Canvas& c, double time) { burst(c, {}, 62, time * 3.2, vivid::orange, 4); }

void blade_stroke(Canvas& c, double time) {
  // The last two arguments are the tail and the head of the stroke. The head is through by 0.35
  // and the tail sets out at 0.4, so for a moment the whole cut is seen.
  sweep(c, curve({{98, -84}, {6, -14}, {-96, 84}}), 28, vivid::red, 0.8 * ease(0.4, 1.1, time),
        rush(0, 0.35, time));
  fling(c, {}, time * 3 - 0.5, {100, 20, 4, vivid::red, 140, 50});
  // One ease rises and the other falls, so their product is full at 0.3 and back to nothing at
  // 0.7. The spot is the middle point of the cut.
  glint(c, {6, -14}, 40 * ease(0.1, 0.3, time) * ease(0.7, 0.3, time), vivid::red);
}

void brewing(Canvas& c, double time) {
  const auto appearing = c.faint(rush(0, 0.15, time));
  vignette(c);
  // One leg and one handle are written out and drawn for both values of side. They come before the
  // body, which covers their roots.
  for (const double side : {-1, 1}) {
    const auto half = c.at({}, side);
    c.stroke(curve({{26, 26}, {34, 48}, {31, 62}, {39, 72}}),
             loaded(12, deep(paint::old_bronze, 0.5), Taper::nail));
    c.stroke(curve({{36, 0}, {52, -8}, {54, -28}, {44, -26}, {38, -14}}),
             loaded(5, deep(paint::old_bronze, 0.5), Taper::none));
  }
  turned(c, {{38, -16}, {35, -9}, {45, 8}, {38, 32}, {0, 43}}, paint::old_bronze);
  for (const double x : {-30, -15, 0, 15, 30}) {
    c.stroke({{x - 5, 14}, {x - 5, 5}, {x + 5, 5}, {x + 5, 14}, {x, 14}, {x, 10}},
             loaded(1.3, paint::gold, Taper::none));
  }
  pool(c, ellipse({0, -16}, 33, 4.6), vivid::jade);
  blaze(c, {0, 74}, {62, 52}, time * 6, vivid::red);
  for (const double x : {-20, 0, 19}) {
    // The sway grows with s, so each wisp stays rooted at its x on the brew and swings widest at
    // the top. Subtracting the time sends the waves upwards, and adding x keeps the three out of
    // step.
    const Path steam = traced([&](double s) {
      return Vec{x + 11 * s * std::sin(s * 8 - time * 13 + x), -18 - s * (84 - std::abs(x))};
    });
    c.stroke(steam, loaded(11, pale(vivid::jade, 0.3), Taper::both, 0.6));
    c.stroke(steam, loaded(4, paint::white));
  }
  glint(c, {0, -30 - 34 * rush(0.5, 0.8, time)}, 22 * rush(0.5, 0.7, time), vivid::gold);
}

void healing(Canvas& c, double time) {
  const double grown = rush(0, 0.4, time);
  aura(c, {}, 96 * grown, mix(vivid::jade, paint::white, 0.4), 0.9);
  for (const double start : {0, 120, 240}) {
    const double turn = start + time * 420;
    // Each band winds inwards over 190 degrees, from radius 88 to 38. The three start 120 degrees
    // apart and turn together.
    sweep(c, traced([&](double s) { return heading(turn + 190 * s) * ((88 - 50 * s) * grown); }),
          13, vivid::jade);
  }
  glint(c, {}, 32 * grown, vivid::jade);
  rising_motes(c, {0, 80}, {74, 160}, time * 2.6, vivid::gold);
}

void smelting(Canvas& c, double time) {
  const auto appearing = c.faint(rush(0, 0.12, time));
  vignette(c);
  // The anvil, and the glowing blade on it.
  iron(c, {{-70, 16},
           {46, 14},
           {46, 32},
           {24, 38},
           {22, 54},
           {42, 68},
           {-36, 68},
           {-16, 54},
           {-18, 38},
           {-46, 32}});
  c.stroke({{-58, 20}, {42, 19}}, loaded(3, paint::white, Taper::both, 0.6));
  aura(c, {-8, 10}, 44, vivid::orange, 0.7);
  c.stroke({{-84, 8}, {-56, 10}}, loaded(5, paint::ink, Taper::none));
  c.stroke({{-56, 10}, {44, 11}}, loaded(9, vivid::red, Taper::nail));
  c.stroke({{-44, 10}, {36, 11}}, loaded(4, vivid::gold));
  // The hammer rises slowly and falls at once, three times.
  const double beat = std::fmod(time * 22 + 3.01, 7) / 7;
  {
    // The handle turns about the hand at 82, -12. It lifts by up to 58 degrees until beat 0.65,
    // then drops from 0.72 on. At rest the middle of the hammer's face lies 87 to the left and 18
    // below, at -5, 6, where the sparks start; move one and the other must follow.
    const auto swung = c.at({82, -12}, 1, 58 * ease(0.1, 0.65, beat) * ease(1.02, 0.72, beat));
    c.stroke({{6, 0}, {-84, 0}}, loaded(7, paint::umber, Taper::none, 0.15));
    iron(c, {{-98, -18}, {-76, -18}, {-74, 18}, {-100, 18}});
    c.stroke({{-94, -14}, {-95, 14}}, loaded(3, paint::white, Taper::both, 0.5));
  }
  // Sparks follow a blow. With 22 frames the blows fall on the fourth, eleventh and eighteenth,
  // where the beat has just wrapped to 0. The first three frames lie below 0.17 and have no blow
  // behind them. Another number of frames in the table of animations would shift the blows off the
  // frames.
  if (time < 0.17 || beat > 0.65) return;
  fling(c, {-5, 6}, 0.4 + beat * 4, {100, 24, 3.2, vivid::orange, -90, 88});
  glint(c, {-5, 6}, 38 * ease(0.45, 0, beat), vivid::gold);
}

}  // namespace lanchuan::pack::scenes
