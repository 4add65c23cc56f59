// The scarlet toad, which swells its throat before it spits.
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {
namespace {

constexpr Rgb scarlet = rgb(0xC8402C), throat = rgb(0xF3CFA0);

// The darker ellipse is larger and slightly lower, so it shows as a shaded rim, thickest
// underneath.
void wart(Canvas& c, Vec at, double radius) {
  c.fill(ellipse(at + Vec{0, 0.7}, radius + 0.6, radius + 0.5), deep(scarlet, 0.45));
  c.fill(ellipse(at, radius, radius * 0.85), mix(scarlet, paint::gamboge, 0.55));
}

// Toes first, so that the limb covers where they meet. Three point forwards and one back, each
// narrow in the middle and wider at its tip.
void leg(Canvas& c, const Path& joints, const std::vector<double>& widths, Rgb dye) {
  const Vec foot = joints.back();
  for (const Vec toe : {Vec{13, -4}, Vec{19, 0}, Vec{13, 3}, Vec{-6, 3}})
    cut(c, limb({foot, foot + toe * 0.6, foot + toe}, {6, 3, 4.6}), mix(dye, throat, 0.3), 0.6);
  cut(c, limb(joints, widths), dye);
}

// The lid is a dome of about 1.4 times the radius, in the colour of the skin around it, and the
// eye sits a little forward in it.
void bulging_eye(Canvas& c, Vec at, double radius, Rgb dye, bool shut) {
  cut(c, ellipse(at, radius * 1.45, radius * 1.4), dye);
  eye(c, at + Vec{1.5, 0.5}, {radius, paint::gamboge, {0.75, 0.3}}, shut);
}

// About the middle of its belly.
void body(Canvas& c, const Stir& s) {
  // The throat breathes between 0.5 and 5.5 at rest, swells to 11 or, in fury, 20 with the
  // wind-up, and empties as the strike takes over.
  const double swell = s.blend(3 + 2.5 * s.sway(), s.furious ? 20.0 : 11.0, 0.0, 0.0);
  // The tip of the lower jaw, hinged at {18, -14}. The strike is a factor here, so the mouth stays
  // shut through the wind-up, although gape() is already above 0, with the lip at {60, -20}, where
  // the mouth line below begins.
  const Vec lip = Vec{18, -14} + rotated({42, -6}, 30 * s.gape() * s.strike);
  // The far eye comes before the trunk, which hides its lower part; the near one is painted last.
  bulging_eye(c, {46, -41}, 6, deep(scarlet, 0.2), s.senseless());
  cut(c, ellipse({30 + swell * 0.6, 2 + swell * 0.3}, 18 + swell, 16 + swell * 0.8), throat);
  c.fill({{16, -14}, {58, -22}, lip}, paint::lacquer);
  cut(c, limb({{14, -8}, mix({18, -10}, lip, 0.6) + Vec{0, 3}, lip + Vec{-3, 2}}, {16, 11, 6}),
      mix(scarlet, throat, 0.55), 0.8);

  const Path trunk = blob({{-56, 16},
                           {-46, -16},
                           {-16, -36},
                           {18, -40},
                           {44, -37},
                           {62, -26},
                           {59, -19},
                           {36, -15},
                           {20, -11},
                           {20, 8},
                           {8, 28},
                           {-30, 32}});
  cut(c, trunk, scarlet);
  {
    const auto inside = c.clip(trunk);
    c.wash(ellipse({2, 32}, 44, 20),
           {.color = throat, .opacity = 0.9, .soft = 6, .blend = Blend::cover});
    strand(c, curve({{20, -30}, {-12, -25}, {-36, -8}, {-48, 12}}), 4, paint::gamboge);
    for (int i = 0; i < 34; ++i) {
      // The places depend on i alone: the angle goes from 185 to 307 degrees, and the distance
      // steps through 14 to 45 by a remainder that does not repeat within 32 warts. Only the
      // radius is drawn by chance, from a canvas that make_animation seeds alike for each frame.
      const Vec at = Vec{-8, 8} + heading(185 + i * 3.7) * (14 + i * 13 % 32);
      wart(c, at, c.chance.between(1.2, 2.8));
    }
  }
  strand(c, curve({{60, -20}, {36, -15}, {20, -13}, {14, -8}}), 2, paint::ink);
  c.dab({55, -28}, 1.1);
  bulging_eye(c, {30, -38}, 8, scarlet, s.senseless());
}

}  // namespace

void paint_toad(Canvas& c, const Stir& s) {
  // In its fury it stays where it is, and spits.
  const double hop = s.furious ? 0.25 : 1;
  // A plain blow carries the toad by {92, -34}, a furious one by a quarter of that, {23, -8.5}.
  const Vec moved = Vec{92, -34} * (hop * s.strike);
  const Vec belly = s.at({0, -42}, {-10, -38}, {0, -42}, {0, -26}) + moved;
  // The knee goes with the belly, and the foot keeps its own place on the ground plus the hop, so
  // the leg bends as the body rises and sinks.
  const auto foreleg = [&](double x, Rgb dye) {
    leg(c,
        {belly + Vec{x, 2}, belly + s.at({x - 8, 20}, {x - 10, 20}, {x + 10, 20}, {x + 12, 16}),
         s.at({x + 4, -5}, {x + 4, -5}, {x + 26, -8}, {x + 36, -5}) + moved},
        {17, 12, 9}, dye);
  };

  foreleg(32, deep(scarlet, 0.25));
  {
    // Falling flattens the body to three quarters of its height. The legs are drawn outside this
    // frame and keep their thickness.
    const auto placed = c.at(belly, {1, 1 - 0.25 * s.fall}, s.blend(-8.0, -16.0, -6.0, 10.0));
    body(c, s);
  }
  // The heel makes only nine tenths of the hop and is lifted by 8, so the hind leg trails. In a
  // plain strike the belly is at {92, -76} and the heel at {16.8, -38.6}.
  const Vec knee = belly + s.at({-12, 10}, {-6, 8}, {-34, 24}, {-44, 8}),
            heel = s.at({-48, -9}, {-50, -9}, {-66, 0}, {-72, -8}) + moved * 0.9 +
                   Vec{0, -8 * s.strike};
  leg(c, {knee, heel, heel + s.at({24, 4}, {24, 4}, {-8, 10}, {-16, 3})}, {17, 11, 8},
      deep(scarlet, 0.08));
  // The thigh goes over both the trunk and the shin, and hides the joint at the knee. The near
  // foreleg then goes over everything.
  cut(c, limb({belly + Vec{-42, 16}, mix(belly + Vec{-42, 6}, knee, 0.6), knee}, {26, 27, 17}),
      scarlet);
  for (const double share : {0.2, 0.5, 0.8}) wart(c, mix(belly + Vec{-42, 8}, knee, share), 2.2);
  foreleg(10, scarlet);
}

}  // namespace lanchuan::pack::beasts
