// The great eagle, which stands upright and taller than a man.
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {
namespace {

constexpr Rgb plumage = rgb(0x6A4C36), tawny = rgb(0xB98A52), horn = rgb(0xE3B445);

// Drawn along the x axis and then turned, so `degrees` is where the tip points. Angles grow
// clockwise on the canvas: 0 is to the right, 90 is down.
void feather(Canvas& c, Vec root, double degrees, double length, double width, Rgb dye) {
  const auto here = c.at(root, 1, degrees);
  cut(c,
      blob({{0, 0},
            {length * 0.55, -width / 2},
            {length * 0.9, -width * 0.35},
            {length, 0},
            {length * 0.85, width * 0.45},
            {length * 0.5, width / 2}}),
      dye, 0.55);
  strand(c, {{length * 0.3, 0}, {length * 0.92, 0}}, 0.8, pale(dye, 0.5));
}

// `spread` opens it from lying along the back, at 0, to standing over it, at 1.
void wing(Canvas& c, Vec shoulder, double spread, Rgb dye) {
  // The far wing passes up to 1.1, and lerp carries on past its end: the bone then stands at 261.6
  // degrees instead of 248.
  const double bone = std::lerp(112, 248, spread);
  const Vec wrist = shoulder + heading(bone) * std::lerp(34, 58, spread);
  const std::pair<double, Rgb> rows[] = {
      {1, deep(dye, 0.35)}, {0.62, dye}, {0.34, mix(dye, tawny, 0.7)}};
  // The longest and darkest row goes down first, and the shorter ones cover its roots.
  for (const auto& [reach, color] : rows) {
    for (int i = 0; i <= 9; ++i) {
      const double out = i / 9.0;
      // From shoulder to wrist the feathers fan from 150 to 252 degrees when open, but only from
      // 122 to 114 when folded. The sideways shift, from -13.2 to 8.8, spreads the roots of the
      // folded wing and fades to nothing as it opens.
      feather(c, mix(shoulder, wrist, out) + Vec{(out - 0.6) * 22 * (1 - spread), 0},
              std::lerp(122 - 8 * out, 150 + 102 * out, spread), reach * (56 + 26 * out), 13,
              color);
    }
  }
}

// Painted from the foot up: the shaggy thigh comes last and hides the top of the shank. `degrees`
// turns the toes about the foot, and `shade` darkens the far leg.
void leg(Canvas& c, Vec thigh, Vec foot, double degrees, double shade) {
  const Vec hock = mix(thigh, foot, 0.58) + Vec{-5, 0};
  cut(c, limb({hock, foot}, {9, 8}), deep(horn, shade), 0.8);
  {
    const auto here = c.at(foot, 1, degrees);
    for (const Vec toe : {Vec{-11, 3}, Vec{16, -2}, Vec{19, 3}}) {
      // The talon starts at the toe's end and goes on beyond it, so the toe {16, -2} gets a hook
      // through {20, -3.5} to {22.7, -0.8}. The toe is cut afterwards and covers the root.
      strand(c, curve({toe, toe * 1.25 + Vec{0, -1}, toe * 1.42 + Vec{0, 2}}), 3.4, paint::ink,
             Taper::tip);
      cut(c, limb({{}, toe}, {6, 4}), deep(horn, shade), 0.6);
    }
  }
  cut(c, shaggy(limb({thigh, hock}, {30, 15}), 16, 3), deep(tawny, shade + 0.1), 0.7);
}

void head(Canvas& c, const Stir& stir) {
  // The hackles, from the lowest row up.
  for (int row = 3; row >= 0; --row) {
    // Each row overlaps the roots of the one below, and the colour runs from pale at the top to
    // plain tawny at the bottom.
    for (int i = 0; i < 5; ++i) {
      feather(c, {-12.0 + i * 5.5 - row * 1.5, -5.0 + row * 7}, 138 - i * 14, 24, 9,
              mix(pale(tawny, 0.45), tawny, row / 3.0));
    }
  }
  {
    // The lower jaw swings about {8, 3} by up to 30 degrees. It is painted before the skull and
    // the beak, which hide its hinge.
    const auto jaw = c.at({8, 3}, 1, 30 * stir.gape());
    cut(c, blob({{-2, -1}, {19, 0}, {14, 4}, {0, 6}}), deep(horn, 0.15), 0.6);
  }
  cut(c,
      shaggy(blob({{-15, -6}, {-4, -14}, {12, -11}, {16, -3}, {9, 7}, {-2, 12}, {-14, 7}}), 20,
             1.5),
      pale(tawny, 0.6), 0.6);
  const Path beak = blob({{13, -9},
                          {23, -8},
                          {31, -1},
                          {31, 7},
                          {28, 12},
                          {28, 12},
                          {25, 4},
                          {15, 3},
                          {5, 4},
                          {5, 4},
                          {11, -2}});
  cut(c, beak, horn, 0.7);
  {
    // The clip keeps this dark wash, which is larger than the beak's tip, off everything behind
    // it.
    const auto inside = c.clip(beak);
    c.wash(ellipse({32, 5}, 9, 14), {.color = paint::grey_ink, .opacity = 0.95, .soft = 3});
  }
  c.dab({17, -4.5}, 1);
  c.wash(blob({{-10, -2}, {2, -8}, {11, -4}, {4, 1}}),
         {.color = paint::umber, .opacity = 0.6, .soft = 1.2});
  eye(c, {5, -3.6}, {2.8, paint::gamboge}, stir.senseless());
  strand(c, curve({{-4, -8.5}, {4, -7}, {12, -3.5}}), 2.8, paint::ink);
}

}  // namespace

// Everything hangs from the belly and the lean, and the order of painting gives the depth: far
// wing, far leg, tail, trunk, near leg, near wing, head.
void paint_eagle(Canvas& c, const Stir& s) {
  const Vec belly = s.at({-6, -74}, {-16, -60}, {78, s.furious ? -122.0 : -104.0}, {-8, -27}) +
                    Vec{0, 1.5 * s.sway()};
  const double lean = s.blend(12.0, 30.0, -22.0, 76.0);
  // At rest the sway moves this between 0 and 0.08, a slight stir of the folded wing that trails
  // the belly by 50 degrees of breath.
  const double spread = s.blend(0.04 + 0.04 * s.sway(50), 1.0, 0.62, 0.0);
  // The same placing as c.at(belly, 1, lean), for parts that are drawn outside that frame because
  // they turn by angles of their own.
  const auto on_body = [&](Vec point) { return belly + rotated(point, lean); };
  // The feet stay on the ground at rest and in the wind-up, while the body moves above them. In
  // the strike they follow the belly instead: with the belly at {78, -104}, the far foot, x = 16,
  // reaches {148, -86}.
  const auto foot = [&](double x, double shade) {
    leg(c, on_body({x * 0.5, 16}), s.at({x, -7}, {x, -7}, belly + Vec{70, 34 - x}, {x - 44, -7}),
        -55 * s.strike, shade);
  };

  // A resting eagle never gets past 0.08, so its far wing is left out.
  if (spread > 0.15) wing(c, on_body({14, -48}), spread * 1.1, deep(plumage, 0.3));
  foot(16, 0.25);
  for (int i = 0; i < 5; ++i)
    feather(c, on_body({-10, 18}), lean + 98 + 8 * i, 58, 14, deep(plumage, 0.1 * (i % 2) + 0.2));
  {
    const auto body = c.at(belly, 1, lean);
    const Path trunk = blob(
        {{2, -66}, {24, -52}, {32, -20}, {22, 16}, {-4, 32}, {-24, 12}, {-25, -30}, {-14, -58}});
    cut(c, trunk, mix(plumage, tawny, 0.45));
    const auto inside = c.clip(trunk);
    // Odd rows start 4 further right, half the spacing, so the scales interlock. Those that
    // overrun the trunk are clipped.
    for (int row = 0; row < 9; ++row) {
      for (double x = row % 2 * 4 - 8; x < 34; x += 8)
        puppet::fold(c, arc({x, row * 9 - 52.0}, 3.8, 6, 10, 170), tawny);
    }
  }
  foot(-8, 0);
  {
    // An open wing takes only 30% of the lean, a folded one all of it. At full wind-up the body
    // leans 30 degrees and the wing 9.
    const auto body = c.at(belly, 1, lean * (1 - 0.7 * spread));
    wing(c, {-3, -46}, spread, plumage);
  }
  // The head has angles of its own and does not inherit the lean: in the fall the body tips to 76
  // degrees and the head to 48.
  const auto neck = c.at(on_body({8, -82}), 1.2, s.blend(0.0, 6.0, 14.0, 48.0) + 3 * s.sway(90));
  head(c, s);
}

}  // namespace lanchuan::pack::beasts
