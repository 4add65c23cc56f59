// How a jointed figure stands. It faces right, with the origin on the ground beneath its middle.
// Angles are in degrees: 0 is ahead, 90 down, 180 behind and -90 up.
#pragma once

#include "kit/path.hpp"

namespace lanchuan::pack::puppet {

inline constexpr double thigh = 41, shin = 40, ankle_height = 6;
inline constexpr double spine = 50, upper_arm = 28, forearm = 26;

enum class Hand { fist, palm, fingers, claw };

struct Arm {
  double upper = 90, fore = 90;
  double tilt = 90;  // of the open hand, or of what the fist holds
  Hand hand = Hand::fist;
};

struct Stance {
  Vec hip;
  double lean = 0;
  Vec front_sole, back_sole;
  double back_knee = 1;  // 1 bends it ahead, -1 turns it out behind
  double nod = 0;
};

struct Pose {
  Stance stance;
  Arm near, far;    // a weapon is in the near hand
  double grip = 0;  // unless 0, the far hand holds the weapon too, this far along it
  double turn = 0;  // about the upright: at 180 the puppet has flipped over
};

Pose advanced(Pose pose, double by);
// Feet that travel are lifted, and when both do the body hops.
Pose between(const Pose& from, const Pose& to, double share);

struct Limb {
  Vec root, joint, end;
};

struct Skeleton {
  explicit Skeleton(const Pose& pose);
  // From coordinates about the hip, or the middle of the head, that lean with it.
  Vec on_torso(Vec point) const { return hip + rotated(point, lean); }
  Vec on_head(Vec point) const { return head + rotated(point, head_tilt); }

  Vec hip, head;
  double lean, head_tilt;
  Limb front_leg, back_leg, near_arm, far_arm;
};

Vec unit(Vec v);
// From -90 to 270, so that nothing jumps beneath the figure or behind it.
double angle_of(Vec v);
// A quarter turn clockwise.
inline Vec across(Vec v) { return {-v.y, v.x}; }

}  // namespace lanchuan::pack::puppet
