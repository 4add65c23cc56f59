// The tiger stalks side on with its face to the viewer, as in a temple painting.
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {
namespace {

constexpr Rgb coat = rgb(0xDE9238), cream = rgb(0xF7EEDA), stripe = rgb(0x2A1D18);

void mark(Canvas& c, const Path& through, double width, Taper taper = Taper::both) {
  strand(c, curve(through), width, stripe, taper);
}

// A striped leg or tail.
void banded(Canvas& c, const Path& joints, const std::vector<double>& widths, Rgb dye, int bands) {
  // Each stripe starts beyond one edge, at 0.62 of the width from the bone, and is clipped there.
  // It thins out at 0.37 on the other side, short of that edge.
  const Path outline = limb(joints, widths), bone = curve(joints);
  cut(c, outline, dye);
  const auto inside = c.clip(outline);
  for (int i = 0; i < bands; ++i) {
    // Keeps the stripes clear of the ends: five bands run from share 0.11 to 0.85. The look ahead
    // of 0.02 below therefore stays on the limb.
    const double share = (i + 0.6) / (bands + 0.4);
    const Vec at = along(bone, share), way = puppet::unit(along(bone, share + 0.02) - at);
    const Vec side = rotated(way, 90) * (std::lerp(widths.front(), widths.back(), share) * 0.62);
    mark(c, {at + side, at + way * 2.5, at - side * 0.6 + way}, 3.8, Taper::tip);
  }
}

// The last joint is the ankle, and the paw sits 4 in front of it. The claws are painted before the
// paw, which hides their roots, and `bared` must pass 0.3 before they show.
void leg(Canvas& c, const Path& joints, const std::vector<double>& widths, Rgb dye, double bared) {
  banded(c, joints, widths, dye, 5);
  const Vec paw = joints.back() + Vec{4, 0};
  if (bared > 0.3) claws(c, paw + Vec{6, 0}, 0, 11 * bared, cream);
  cut(c, ellipse(paw, 10.5, 6.5), mix(dye, cream, 0.6));
  for (const double x : {1.0, 5.5})
    mark(c, {paw + Vec{x, -1}, paw + Vec{x + 1, 2}, paw + Vec{x, 6}}, 1);
}

// Painted from the back forwards: chin, opening, tongue, fangs, muzzle, nose.
void mouth(Canvas& c, double gape) {
  const double drop = 12 * gape;
  cut(c, ellipse({0, 18 + drop}, 8.5, 6), cream, 0.7);
  // The upper edge stays at y = 10 while the lower one follows the chin's middle. Shut, the
  // opening spans 10 to 18, mostly behind the muzzle; at full gape it spans 10 to 30.
  cut(c, ellipse({0, 14 + drop / 2}, 8, 4 + drop / 2), deep(paint::cinnabar, 0.55), 0.6);
  c.fill(ellipse({0, 15 + drop * 0.85}, 4.2, 2.6), paint::rouge);
  both_halves(c, [&] {
    fang(c, {5.5, 14}, {5, 19.5 + 3 * gape}, 2.8);
    cut(c, blob({{0, 7}, {6, 5.5}, {11.5, 10}, {9, 15.5}, {3, 15.5}, {0, 12.5}}), cream, 0.6);
    for (const double y : {0.0, 1.0, 2.0}) {
      c.dab({5 + y, 9.5 + y * 1.7}, 0.5, stripe);
      strand(c, curve({{8, 10 + y * 1.5}, {19, 8 + y * 4}, {31, 10 + y * 6.5}}), 0.7, paint::white);
    }
  });
  cut(c, blob({{-4.5, 3.5}, {0, 4}, {4.5, 3.5}, {2.5, 7}, {0, 9}, {-2.5, 7}}), rgb(0xC9705C), 0.5);
}

// The origin lies between the brows. Ears, ruff and face are stacked in that order, each covering
// the edge of the one before.
void head(Canvas& c, const Stir& stir) {
  both_halves(c, [&] {
    cut(c, ellipse({17.5, -20}, 7, 7.5), stripe);
    c.fill(ellipse({17, -19.5}, 4, 4.8), mix(cream, coat, 0.3));
  });
  cut(c, shaggy(ellipse({0, 3}, 27, 20), 38, 2.8), cream, 0.8);
  cut(c,
      blob({{0, -24},
            {15, -20},
            {23, -7},
            {22, 6},
            {12, 14},
            {-12, 14},
            {-22, 6},
            {-23, -7},
            {-15, -20}}),
      coat, 0.6);

  // Holds to the end of the function and moves all the features 2 to the right of the head's
  // outline, which makes the face seem slightly turned that way.
  const auto turned = c.at({2, 0});
  both_halves(c, [&] {
    c.wash(blob({{4, -6}, {9, -13}, {16, -11}, {16, -3}, {10, 1}}),
           {.color = cream, .opacity = 0.95, .soft = 1, .blend = Blend::cover});
    mark(c, {{16, -17}, {20.5, -8}, {20, 3}, {15, 9}}, 2.8);
    mark(c, {{24, -2}, {23, 9}, {15, 17}}, 2.6);
    mark(c, {{15, -5}, {16, 1}, {11, 5}}, 1.7);
    mark(c, {{8, -12}, {11.5, -13}, {14, -10.5}}, 1.8);
    eye(c, {9.5, -4.6}, {2.7, paint::gamboge}, stir.senseless());
    mark(c, {{4, -2}, {7.5, -6.8}, {16, -8.6}}, 2.4);
    mark(c, {{4.5, -3}, {4, 0}, {4.8, 3.5}}, 0.8);
  });
  // The character for king.
  for (const auto [y, reach] : {Vec{-20, 6}, Vec{-16, 5}, Vec{-11.5, 6.5}})
    mark(c, {{-reach, y - 0.6}, {0, y + 0.4}, {reach, y - 0.6}}, 2.1);
  // The upright, which crosses the three bars at -20, -16 and -11.5.
  mark(c, {{0, -21.5}, {0, -16}, {0, -9.5}}, 1.9);
  mouth(c, stir.gape());
}

}  // namespace

// Hip and chest carry the rest, and the order of painting gives the depth: far legs, tail, trunk,
// near legs, head.
void paint_tiger(Canvas& c, const Stir& s) {
  // The furious leap lifts the whole puppet by 22. The shadow belongs to add_actions and stays on
  // the ground.
  const Vec leap{0, s.furious ? -22 * s.strike : 0}, breath{0, 1.5 * s.sway()};
  const auto lifted = c.at(leap);
  const Vec hip = s.at({-52, -64}, {-60, -54}, {20, -68}, {-52, -24}),
            chest = s.at({26, -66}, {14, -40}, {100, -92}, {26, -27}) + breath,
            waist = mix(hip, chest, 0.45) + Vec{0, 3};

  // One hind leg and one foreleg of the same side. `stride` moves the paws in full and the knee
  // and elbow in part, but not the hip or chest, so the legs swing from their roots.
  const auto legs = [&](Vec stride, Rgb dye) {
    // The knee is measured from the hip, the other joints from the puppet's origin, so the paws
    // keep their ground when the body sinks. In the strike the last term of `paw` cancels the
    // stride and lifts instead: the far forepaw, with stride 26, comes to {166, -108.4}, straight
    // above the near one at {166, -72}.
    const Vec knee = hip + s.at({12, 25}, {24, 22}, {-8, 27}, {22, 8}) + stride * 0.6,
              hock = s.at({-64, -22}, {-62, -16}, {-16, -28}, {-50, -10}) + stride,
              hind_paw = s.at({-62, -7}, {-50, -7}, {-30, -10}, {-30, -7}) + stride,
              elbow = s.at({18, -36}, {8, -18}, {128, -70}, {36, -12}) + stride * 0.7,
              paw = s.at({24, -7}, {42, -7}, {166, -72}, {72, -7}) + stride +
                    Vec{-1, -1.4} * (stride.x * s.strike);
    leg(c, {hip, knee, hock, hind_paw}, {38, 25, 13, 13}, dye, 0);
    leg(c, {chest + Vec{0, 2}, elbow, paw}, {30, 20, 15}, dye, s.strike);
  };

  legs({26, 0}, deep(coat, 0.22));
  // Each joint towards the tip sways more widely, by 3, 6 and 9, and 60 degrees later than the one
  // before, so a wave runs down the tail while its root stays on the hip.
  banded(c,
         {hip + Vec{-16, -8}, hip + s.at({-40, 2}, {-38, -14}, {-46, -2}, {-36, 12}),
          hip + s.at({-56, -16}, {-42, -40}, {-72, -12}, {-54, 18}) + Vec{3 * s.sway(60), 0},
          hip + s.at({-46, -42}, {-28, -58}, {-92, -4}, {-70, 18}) + Vec{6 * s.sway(120), 0},
          hip + s.at({-58, -54}, {-36, -72}, {-108, -14}, {-84, 17}) + Vec{9 * s.sway(180), 0}},
         {11, 8, 8}, coat, 9);

  const Path back{hip, waist, chest}, trunk = limb(back, {44, 39, 54});
  cut(c, trunk, coat);
  {
    const auto inside = c.clip(trunk);
    // The pale belly: the line of the back moved down by 23, and trimmed by the clip where it
    // leaves the trunk.
    c.stroke(shifted(curve(back), {0, 23}), {.width = 17,
                                             .color = cream,
                                             .opacity = 1,
                                             .taper = Taper::none,
                                             .soft = 3,
                                             .blend = Blend::cover});
    // The share runs from -0.1 to 1.05 in steps of 0.115. Long stripes, down to 19 below the back
    // line, alternate with short ones that end at 4. They start 29 above it, outside the trunk,
    // and the clip trims them to its edge.
    for (int i = 0; i < 11; ++i) {
      const Vec at = mix(hip, chest, i * 0.115 - 0.1);
      const double reach = i % 2 ? 4 : 19;
      mark(c,
           {at + Vec{3, -29}, at + Vec{-2, -15}, at + Vec{1, reach / 2 - 6}, at + Vec{-3, reach}},
           5.6, Taper::tip);
    }
  }
  legs({}, coat);

  // The head has its own place in each pose, not one measured from the chest, so a change to the
  // chest's poses needs one here too. It rises 1.3 times as far as the chest with each breath.
  const auto neck = c.at(s.at({58, -78}, {48, -44}, {132, -112}, {62, -27}) + breath * 1.3, 1.08,
                         s.blend(-4.0, 6.0, -12.0, 22.0));
  head(c, s);
}

}  // namespace lanchuan::pack::beasts
