// Arms in their sleeves, hands, and legs in trousers and boots.
#include <algorithm>

#include "fighters/figure.hpp"

namespace lanchuan::pack::puppet {
namespace {

// The middle point is pulled 6% from the joint towards the midpoint between root and end, which
// rounds the elbow or knee instead of leaving a sharp corner.
Path line_of(const Limb& limb) {
  return curve({limb.root, mix(limb.root, limb.joint, 0.7),
                mix(limb.joint, mix(limb.root, limb.end, 0.5), 0.06),
                mix(limb.joint, limb.end, 0.3), limb.end});
}

// With a round end at its root.
Path limb_outline(const Limb& limb, const std::vector<double>& widths) {
  // The widened outline ends on the far side of the root from where it began, so this half circle,
  // facing away from the joint, closes it. Its radius is half the first width, which makes the
  // ends meet.
  const double back = angle_of(limb.root - limb.joint), radius = widths.front() / 2;
  return widened(line_of(limb), widths) + arc(limb.root, radius, radius, back - 90, back + 90);
}

// From the wrist, with the fingers to the right and the thumb above.
void paint_hand(Canvas& c, Hand hand, Rgb skin) {
  // clang-format off
  switch (hand) {
    case Hand::fist:
      cut(c, blob({{-2, -2.4}, {3, -4}, {8, -3.8}, {9, 0}, {8, 3.6}, {3, 3.8}, {-2, 2.4}}), skin, 0.7);
      for (const double y : {-1.7, 0.2, 2.0}) fold(c, {{5, y}, {8.8, y}}, skin, 0.6);
      return;
    case Hand::palm:
      cut(c, blob({{-2, -2.2}, {2, -3.4}, {7, -5.6}, {7.4, -4.6}, {5.4, -2.2}, {10, -2}, {15, -2.4},
                   {14, 0}, {9, 2.4}, {3, 3.2}, {-2, 2.2}}), skin, 0.7);
      return fold(c, {{7, 0.3}, {11, 0}, {14, -1.2}}, skin, 0.6);
    case Hand::fingers:
      cut(c, blob({{-2, -2.2}, {4, -3.2}, {10, -2.8}, {16, -2.8}, {15.6, -0.8}, {9, 0}, {8, 3},
                   {3, 3.4}, {-2, 2.2}}), skin, 0.7);
      return fold(c, {{3, -0.6}, {6, 0.4}, {8, 2}}, skin, 0.6);
    case Hand::claw:
      // The second joints use only a fifth of the spread, plus 25 degrees: fingers at -55 and 50
      // end at 14 and 35, so the tips hook the same way.
      for (const double spread : {-55, -18, 14, 50}) {
        const Vec knuckle = Vec{3, 0} + heading(spread) * 7.5;
        rod(c, {{3, 0}, knuckle, knuckle + heading(spread * 0.2 + 25) * 4}, 1.6, skin);
      }
      // The back of the hand comes last to cover the point where the four fingers start.
      return c.fill(ellipse({2.5, 0}, 4.4, 3.2), skin);
  }
  // clang-format on
}

// The cloth lies on the arm's upper side and falls away from the lower, most at the cuff.
void paint_wide_sleeve(Canvas& c, const Figure& f, const Limb& arm, Vec drag, Rgb dye) {
  // The way the cloth falls: mostly downwards, swaying with the air's phase and pulled along by
  // the hand's drag.
  const Vec down = unit(Vec{-0.18 + 0.1 * heading(f.air.phase).y, 1} + drag * 0.8);
  const Vec upper = unit(arm.joint - arm.root), fore = unit(arm.end - arm.joint);
  const double depth = f.look.dress.sleeve, radius = 3 + 3 * f.look.build.girth;
  const auto edge = [&](double side) {
    const auto out = [&](Vec at, Vec way, double hang) {
      const Vec normal = across(way) * side;
      // This is 1 on the side facing the fall and -1 on the side facing away. For a level arm the
      // upper edge therefore stays at radius - 0.8, while the lower drops by the full hang.
      // Measuring it here lets either edge be the lower one, however the arm is raised.
      const double under = dot(normal, down);
      return at + normal * (radius - 0.8 + hang * 0.22 * (1 - std::abs(under))) +
             down * (hang * ease(-0.5, 0.8, under));
    };
    return above_ground(curve({arm.root + across(upper) * (side * radius),
                               out(mix(arm.root, arm.joint, 0.55), upper, depth * 0.12),
                               out(arm.joint, unit(upper + fore), depth * 0.42),
                               out(mix(arm.joint, arm.end, 0.5), fore, depth * 0.9),
                               out(arm.end - fore * 2, fore, depth)}));
  };
  const Path top = edge(-1), bottom = edge(1);
  // Both edges start exactly one radius from the root, so this half circle joins the bottom edge
  // back to the top.
  const double back = angle_of(upper) + 180;
  const Path cuff =
      curve({top.back(), mix(top.back(), bottom.back(), 0.5) + fore * 1.5, bottom.back()});
  const Path outline =
      top + cuff + reversed(bottom) + arc(arm.root, radius, radius, back - 90, back + 90);
  cut(c, outline, dye);
  // The clip lasts to the end of the function and also trims the border. That is centred 2 inside
  // the cuff, but with its outline it is 6 wide, so 1 of it would otherwise stick out.
  const auto inside = c.clip(outline);
  for (const double share : {0.35, 0.68}) {
    // A point at the same share of the way between the two edges, so the folds follow the sleeve
    // however it hangs.
    const auto within = [&](double at) { return mix(along(top, at), along(bottom, at), share); };
    fold(c, {within(0.2 + share * 0.2), within(0.62), within(0.92)}, dye);
  }
  border(c, shifted(cuff, fore * -2), 4.6, f.look.dress.trim);
}

void paint_chain(Canvas& c, const Figure& f, const Limb& arm) {
  // The chains of arms rooted on either side of the hip swing a quarter of a cycle apart.
  const Path chain = streamer(arm.end, 90, 38, f.air, arm.root.x < f.bones.hip.x ? 0 : 90);
  for (int link = 0; link < 8; ++link) {
    // Dividing by 7 puts the eight links from the wrist to the very tip. Every other one is
    // narrower, as if seen edge on.
    rod(c, ellipse(along(chain, link / 7.0), link % 2 ? 1 : 2, 2.6), 0.7, rgb(0xA9B0B4));
  }
  const Vec side = across(unit(arm.end - arm.joint)) * 3.5;
  rod(c, {arm.end - side, arm.end + side}, 4, rgb(0x8A9094));
}

}  // namespace

void paint_arm(Canvas& c, const Figure& f, bool near) {
  const Look& look = f.look;
  const Limb& arm = near ? f.bones.near_arm : f.bones.far_arm;
  const Arm& posed = near ? f.pose.near : f.pose.far;
  const Rgb dye = deep(look.dress.robe, near ? 0 : 0.06);
  // Only the far arm can be missing. Its sleeve hangs from the torso, and returning here skips the
  // hand, the prop and the chain.
  if (!near && look.has(empty_sleeve)) {
    return cut(
        c, widened(streamer(f.bones.on_torso({-6, -44}), 170, 66, f.air, 140), {10, 13, 17, 13}),
        dye);
  }

  // Whatever is held goes in the near hand; the far hand is given a prop only when it is a crutch.
  const Prop prop = near || f.held == Prop::crutch ? f.held : Prop::none;
  const Vec fore = unit(arm.end - arm.joint);
  const double girth = look.build.girth;
  const auto paint_grasp = [&] {
    paint_prop(c, prop, arm.end + fore * 4, posed.tilt, f.air);
    // The far hand also closes when the pose has a grip, although no prop is drawn in it then. The
    // prop is painted before the hand so that the fingers lie over it.
    const Hand hand = prop != Prop::none || (!near && f.pose.grip != 0) ? Hand::fist : posed.hand;
    const double size = 0.65 + 0.4 * girth;
    // A fist follows the forearm, while an open hand takes its angle from the pose. The placement
    // must stay in force until paint_hand is done, since that draws from the wrist as its origin.
    const auto wrist = c.at(arm.end, size, hand == Hand::fist ? angle_of(fore) : posed.tilt);
    paint_hand(c, hand, look.skin());
  };

  const bool bare = look.has(sleeveless | bare_chest) || (near && look.has(bare_shoulder));
  if (bare || look.dress.sleeve == 0) {
    // Bound cloth bags out where skin would narrow: at a girth of 1 the middle width is 11.5
    // instead of 7.5. Both end widths stay the same.
    const double slack = bare ? 0 : 2;
    cut(c,
        limb_outline(arm, {11.5 * girth, 10 * girth + slack, 7.5 * girth + slack * 2,
                           9 * girth + slack, 5.5 * girth}),
        bare ? look.skin() : dye);
    fold(c,
         {mix(arm.root, arm.joint, 0.4), mix(arm.root, arm.joint, 0.9) + fore * 2,
          arm.joint + fore * 9},
         dye);
    const Path bracer{arm.end - fore * 10, arm.end - fore};
    cut(c, widened(bracer, {8.5 * girth, 6 * girth}), look.dress.trim, 0.7);
  } else {
    // The wrist shows when the sleeve of a raised arm slides down.
    cut(c, widened({arm.joint, arm.end}, {7 * girth, 5.4 * girth}), look.skin(), 0.7);
    paint_wide_sleeve(c, f, arm, near ? f.air.near_hand : f.air.far_hand, dye);
  }
  if (near && !bare) rosette(c, mix(arm.root, arm.joint, 0.12), 3.2, look.dress.trim);
  // The hand comes after the sleeve or bracer so that it covers their ends, and the chain's
  // shackle then goes over the wrist.
  paint_grasp();
  if (look.has(chains)) paint_chain(c, f, arm);
}

void paint_leg(Canvas& c, const Figure& f, bool front) {
  const Limb& leg = front ? f.bones.front_leg : f.bones.back_leg;
  // Legs take on only 65% of a change in build: a girth of 1.4 gives 1.26.
  const double girth = 0.35 + 0.65 * f.look.build.girth;
  const Rgb dye = deep(f.look.dress.trousers, front ? 0.08 : 0);
  const Vec down = unit(leg.end - leg.joint);
  const Vec boot_top = leg.end - down * 17;
  // The trouser runs 2 past the top of the boot, so no gap shows once the boot is painted over it.
  const Limb trouser{leg.root, leg.joint, boot_top + down * 2};
  cut(c, limb_outline(trouser, {20 * girth, 19 * girth, 16 * girth, 17 * girth, 11 * girth}), dye);
  fold(c, {mix(leg.root, leg.joint, 0.4), leg.joint + across(down) * 2, boot_top}, dye);

  // The foot lies flat until it leaves the ground, or the shin lies down.
  const Rgb leather = rgb(0x2A2628);
  // The slant is 0 for an upright shin. The lift is 0 while the ankle is at its resting height and
  // 1 once it is 14 higher.
  const double slant = angle_of(down) - 90, lifted = ease(0, 14, -ankle_height - leg.end.y);
  // With a shin slanted by 30, a standing foot keeps a pitch of 0, and one lifted by 14 gets 30 +
  // 32 = 62, toes down. On the ground the foot only begins to turn with the shin beyond 52
  // degrees.
  const double pitch = slant * std::max(lifted, ease(52, 80, std::abs(slant))) + 32 * lifted;
  cut(c, widened({boot_top, leg.end + down}, {11 * girth, 8 * girth}), leather, 0.7);
  border(c, {boot_top - across(down) * (4.5 * girth), boot_top + across(down) * (4.5 * girth)}, 2.6,
         f.look.dress.trim);
  const auto ankle = c.at(leg.end, girth, pitch);
  cut(c,
      blob({{-4, -3},
            {3.5, -3},
            {7, 0},
            {13, 1},
            {17, -1},
            {17, -1},
            {15, 4.5},
            {5, 5},
            {-4.6, 5},
            {-4.6, 5}}),
      leather, 0.7);
  rod(c, curve({{-4, 4.8}, {11, 4.8}, {15.5, 3.2}}), 1.4, paint::white);
}

}  // namespace lanchuan::pack::puppet
