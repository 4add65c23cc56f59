/*
 * Blends poses and turns a pose into joints. A pose stores the hip, the soles and the angles of
 * the arms; Skeleton solves the knees from hip and sole, so a foot within reach stays put while
 * the hip moves. Arms are laid from the shoulder outwards by angle, unless a grip draws the far
 * hand to the weapon.
 */
#include "fighters/pose.hpp"

#include <algorithm>
#include <numbers>

namespace lanchuan::pack::puppet {
namespace {

Arm between(const Arm& from, const Arm& to, double share) {
  return {std::lerp(from.upper, to.upper, share), std::lerp(from.fore, to.fore, share),
          std::lerp(from.tilt, to.tilt, share), share < 0.5 ? from.hand : to.hand};
}

// Two bones that end at the target, or as near to it as they can.
Limb reaching(Vec root, Vec target, double first, double second, double bend) {
  const Vec way = unit(target - root);
  // The floor of 4 keeps the division below away from zero. The cap keeps the triangle closed: a
  // leg of 41 and 40 asked to span 90 gets 80.99 and falls short of its target.
  const double span = std::clamp((target - root).length(), 4.0, first + second - 0.01);
  const double along = (span * span + first * first - second * second) / (2 * span);
  const double aside = std::sqrt(std::max(0.0, first * first - along * along));
  return {root, root + way * along - across(way) * (aside * bend), root + way * span};
}

}  // namespace

Vec unit(Vec v) { return v * (1 / std::max(v.length(), 1e-6)); }

// The turned arguments put the seam of atan2 overhead: {0, 1} gives 90 and {-1, 0} gives 180,
// while -90 and 270 meet straight up.
double angle_of(Vec v) { return 90 + std::atan2(-v.x, v.y) * 180 / std::numbers::pi; }

Pose advanced(Pose pose, double by) {
  for (Vec* point : {&pose.stance.hip, &pose.stance.front_sole, &pose.stance.back_sole}) {
    point->x += by;
  }
  return pose;
}

Pose between(const Pose& from, const Pose& to, double share) {
  const Stance &a = from.stance, &b = to.stance;
  const auto lift = [&](Vec start, Vec end) {
    // A sole that travels 26 rises (26 - 6) * 0.2 = 4 at midway; up to 6 it slides, and from 86 on
    // the rise stays 16. The share's factor is 0 at both ends, so key poses keep their soles.
    return std::clamp((std::abs(end.x - start.x) - 6) * 0.2, 0.0, 16.0) * 4 * share * (1 - share);
  };
  const double front = lift(a.front_sole, b.front_sole), back = lift(a.back_sole, b.back_sole);
  // A hand that takes hold or lets go does so at once, while the arm is still near the shaft.
  const bool keeps_hold = from.grip != 0 && to.grip != 0;
  return {
      .stance = {mix(a.hip, b.hip, share) - Vec{0, std::min(front, back) * 0.8},
                 std::lerp(a.lean, b.lean, share),
                 mix(a.front_sole, b.front_sole, share) - Vec{0, front},
                 mix(a.back_sole, b.back_sole, share) - Vec{0, back},
                 std::lerp(a.back_knee, b.back_knee, share), std::lerp(a.nod, b.nod, share)},
      .near = between(from.near, to.near, share),
      .far = between(from.far, to.far, share),
      .grip = keeps_hold ? std::lerp(from.grip, to.grip, share) : (share < 0.5 ? from : to).grip,
      .turn = std::lerp(from.turn, to.turn, share)};
}

// `head_tilt` reads the member `lean`, which must stay declared before it.
Skeleton::Skeleton(const Pose& pose)
    : hip(pose.stance.hip),
      lean(pose.stance.lean),
      // The eyes stay on the foe, unless the body is falling over.
      head_tilt(lean * (0.3 + 0.7 * ease(-15, -60, lean)) + pose.stance.nod) {
  head = on_torso({0, -spine}) + rotated({2, -16}, (lean + head_tilt) / 2);

  const Vec ankle{0, -ankle_height};
  front_leg = reaching(hip, pose.stance.front_sole + ankle, thigh, shin, 1);
  back_leg = reaching(hip, pose.stance.back_sole + ankle, thigh, shin, pose.stance.back_knee);

  // A shoulder follows its arm, which twists the body into a blow.
  const auto swung = [&](const Arm& arm, double offset) {
    const Vec shoulder = on_torso({offset + 5 * heading(arm.upper).x, 8 - spine});
    const Vec elbow = shoulder + heading(arm.upper) * upper_arm;
    return Limb{shoulder, elbow, elbow + heading(arm.fore) * forearm};
  };
  near_arm = swung(pose.near, -4);
  far_arm = swung(pose.far, 4);
  if (pose.grip != 0) {
    // The near arm has to be finished first, since the hold is measured from its hand. The far
    // arm's own angles are then dropped.
    const Vec hold = near_arm.end + heading(pose.near.tilt) * pose.grip;
    far_arm = reaching(on_torso({7, 8 - spine}), hold, upper_arm, forearm, -1);
  }
}

}  // namespace lanchuan::pack::puppet
