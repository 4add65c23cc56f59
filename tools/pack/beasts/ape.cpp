// The white ape: stooped and shaggy, with arms that reach the ground.
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {
namespace {

// `fur` is for the near limbs, body and head, `shaded_fur` for the far arm and leg, `hide` for
// bare skin.
constexpr Rgb fur = rgb(0xF2EEE4), shaded_fur = rgb(0xC9C6C0), hide = rgb(0xD99A86);

// Gives a limb a tufted outline, then scatters short white folds along its bone. widths needs at
// least two entries, as the scatter is scaled by widths[1].
void furred(Canvas& c, const Path& joints, const std::vector<double>& widths, Rgb dye) {
  cut(c, shaggy(limb(joints, widths), 48, 2.2), dye, 0.8);
  const Path bone = curve(joints);
  for (double share = 0.05; share < 0.9; share += 0.06) {
    const Vec root = c.chance.around(along(bone, share), Vec{0.3, 0.1} * widths[1]);
    puppet::fold(c, {root, root + Vec{-1.5, 4}, root + Vec{-1, 9}}, paint::white, 0.5);
  }
}

// Expects shoulder, elbow and wrist: the hand points along the line from joints[1] to the last
// joint. The digit at -50 is the shorter thumb, 14 against 20. Digits go first so that the fur
// covers their roots.
void arm(Canvas& c, const Path& joints, Rgb dye) {
  const Vec wrist = joints.back(), way = puppet::unit(wrist - joints[1]);
  for (const double fan : {-50.0, -14.0, 6.0, 26.0}) {
    const Vec finger = rotated(way, fan) * (fan < -30 ? 14 : 20);
    cut(c, limb({wrist, wrist + finger * 0.65, wrist + rotated(finger, 12)}, {7, 4, 3}), hide, 0.6);
  }
  furred(c, joints, {21, 16, 11}, dye);
}

void head(Canvas& c, const Stir& stir) {
  both_halves(c, [&] { cut(c, ellipse({21, -2}, 5, 6.5), hide, 0.7); });
  cut(c,
      shaggy(
          blob({{0, -25}, {15, -18}, {21, 2}, {16, 19}, {0, 26}, {-16, 19}, {-21, 2}, {-15, -18}}),
          52, 2.2),
      fur, 0.8);

  // Shifting the face by 3.5 against the skull makes the head look turned to one side.
  const auto turned = c.at({3.5, 0});
  // The jaw falls with the gape: at 1, drop is 7, the mouth's upright radius is 0.2 + 3.85 = 4.05,
  // and the fangs show, as they need a drop above 2.
  const double drop = 7 * stir.gape();
  const Path half = curve(
      {{0, -9}, {6, -13}, {13, -9}, {12.5, 1}, {9.5, 6}, {10, 13}, {5, 18 + drop}, {0, 19 + drop}});
  // One half of the face is given; its mirror image is reversed so that the joined outline goes
  // round once.
  cut(c, half + reversed(mirrored(half)), hide, 0.5);
  c.wash(ellipse({0, 11 + drop / 2}, 8.5, 6.5 + drop / 2),
         {.color = paint::skin, .opacity = 0.8, .soft = 1, .blend = Blend::cover});
  cut(c, ellipse({0, 12.5 + drop / 2}, 6.2, 0.2 + drop * 0.55), paint::lacquer, 0.45);
  both_halves(c, [&] {
    if (drop > 2) fang(c, {3.6, 12.6}, {3.4, 16.5}, 2);
    c.wash(ellipse({6, -3.5}, 5, 4), {.color = paint::umber, .opacity = 0.35, .soft = 1.5});
    eye(c, {6, -3.5}, {2.3, paint::ochre, {0.55, 0.55}}, stir.senseless());
    strand(c, curve({{1.5, -5}, {6, -7}, {11.5, -5.5}}), 1.6, paint::umber);
    strand(c, curve({{2, -9}, {9, -12}, {17, -8}, {20, -1}}), 2.6, paint::white);
    strand(c, {{0.8, 5.6}, {3, 3.8}}, 1.5, paint::lacquer);
    puppet::fold(c, {{3, 0}, {6.5, 1.6}, {10, 0.5}}, hide, 0.6);
    puppet::fold(c, {{3.5, 3}, {7, 7}, {8, 12}}, hide, 0.6);
  });
}

}  // namespace

// Builds the ape from joint positions. s.at takes four places for a joint and s.blend four angles,
// so a pose has to be changed in the same slot throughout. The far limbs are painted first, then
// body, near leg, head and near arm.
void paint_ape(Canvas& c, const Stir& s) {
  const Vec breath{0, 2 * s.sway()};
  const auto lifted = c.at({0, s.furious ? -30 * s.strike : 0});
  // Breath moves the shoulder but not the hip, so the trunk stretches; the head follows, being
  // placed from the shoulder.
  const Vec hip = s.at({-18, -54}, {-26, -52}, {58, -60}, {-22, -20}),
            shoulder = s.at({4, -108}, {-24, -112}, {98, -104}, {14, -52}) + breath;
  const auto leg = [&](Vec knee, Vec ankle, Rgb dye) {
    cut(c, limb({ankle + Vec{-2, 5}, ankle + Vec{10, 6}, ankle + Vec{20, 7}}, {9, 8, 5}), hide,
        0.7);
    furred(c, {hip, knee, ankle}, {30, 20, 12}, dye);
  };

  arm(c,
      {shoulder + Vec{8, 2}, s.at({44, -74}, {18, -84}, {74, -70}, {44, -26}),
       s.at({58, -22}, {52, -98}, {42, -52}, {74, -12})},
      shaded_fur);
  leg(s.at({18, -42}, {12, -42}, {98, -48}, {14, -26}),
      s.at({12, -11}, {12, -11}, {94, -11}, {36, -11}), shaded_fur);
  furred(c, {hip, mix(hip, shoulder, 0.55) + Vec{-7, -3}, shoulder}, {38, 48, 44}, fur);
  leg(s.at({-4, -32}, {-12, -30}, {42, -32}, {4, -18}),
      s.at({-30, -11}, {-30, -11}, {10, -15}, {-16, -11}), fur);
  {
    // The head is drawn around its own origin and tilted; the block ends this before the near arm,
    // which uses the figure's coordinates.
    const auto neck = c.at(shoulder + s.at({18, -24}, {10, -27}, {22, -22}, {26, 4}), 1,
                           s.blend(4.0, -10.0, 8.0, 42.0));
    head(c, s);
  }
  arm(c,
      {shoulder + Vec{-8, 4}, s.at({-10, -62}, {-66, -134}, {132, -84}, {2, -20}),
       s.at({30, -56}, {-52, -180}, {176, -88}, {44, -9}) + Vec{0, 3 * s.sway(70)}},
      fur);
}

}  // namespace lanchuan::pack::beasts
