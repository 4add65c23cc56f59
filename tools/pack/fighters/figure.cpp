/*
 * Puts one frame of a fighter together, from the shadow and the sweep of a strike to the parts of
 * the body, with later ones covering earlier ones. The ground is at y 0 and up is negative. Shadow
 * and sweep are painted before the figure is turned, so the sweep flips its own points, each by
 * the breadth of its own past pose, while the parts share a single flip about the hip.
 */
#include "fighters/figure.hpp"

#include <algorithm>

namespace lanchuan::pack::puppet {
namespace {

void paint_shadow(Canvas& c, const Figure& f) {
  const Skeleton& s = f.bones;
  const auto [left, right] = std::minmax({s.front_leg.end.x, s.back_leg.end.x, s.head.x});
  // The shadow fades as the lower foot rises: full at 10 above the ground, gone at 110.
  const double near_ground = ease(-110, -10, std::max(s.front_leg.end.y, s.back_leg.end.y));
  const Vec middle{(left + right) / 2 + 3, 0}, radius{(right - left) / 2 + 28, 7};
  c.shade(ellipse(middle, radius.x, radius.y), Blend::cover, [&](Vec at) {
    const double out = Vec{(at.x - middle.x) / radius.x, at.y / radius.y}.length();
    return Pigment{paint::ink, 0.3 * near_ground * ease(1, 0.25, out)};
  });
}

// A puppet turns by flipping over, and is never quite edge on.
double breadth_of(const Pose& pose) {
  const double facing = heading(pose.turn).x;
  // A turn of 0 gives 1, 60 gives 0.75, 120 gives -0.75. At the edge it jumps between 0.5 and
  // -0.5, so the figure never shrinks to a line.
  return std::copysign(0.5 + 0.5 * std::abs(facing), facing);
}

// The sweep of the hand or the blade, as a pale crescent with a dry ink edge.
void paint_smear(Canvas& c, const Figure& f, const Smear& smear) {
  const double reach = smear.near ? length_of_prop(f.held) : 0;
  Path outer, inner;
  for (const Pose& pose : smear.poses) {
    const Skeleton s(pose);
    const Limb& arm = smear.near ? s.near_arm : s.far_arm;
    const Vec tip = arm.end + unit(arm.end - arm.joint) * 5 + heading(pose.near.tilt) * reach;
    // Read before the push below, so it starts at 0, where inner and outer edge meet. The last of
    // five poses has 0.8, and the crescent is widest there.
    const double share = 1.0 * outer.size() / smear.poses.size();
    const auto flipped = [&](Vec p) {
      return Vec{s.hip.x + (p.x - s.hip.x) * breadth_of(pose), p.y};
    };
    outer.push_back(flipped(tip));
    inner.push_back(flipped(mix(tip, reach > 30 ? arm.end : arm.joint, 0.7 * share * share)));
  }
  outer = above_ground(curve(outer));
  // The sweep must not use up chance: put back at the end, the body is painted with the same
  // random flecks whether or not there is a sweep.
  const Chance before = c.chance;
  c.wash(outer + reversed(above_ground(curve(inner))),
         {.color = mix(paint::white, paint::azurite, 0.15),
          .opacity = 0.7,
          .wobble = 0,
          .rim = 0,
          .blend = Blend::cover});
  c.stroke(reversed(outer), {.width = reach > 30 ? 4.5 : 10,
                             .color = paint::indigo,
                             .opacity = 0.5,
                             .taper = Taper::tip,
                             .dry = 0.55});
  // Streaks behind a body that has dashed.
  const Vec dash = f.bones.hip - smear.poses.front().stance.hip;
  if (dash.x > 25) {
    for (const double height : {-38, -14, 16}) {
      const Vec from = f.bones.on_torso({-10, height});
      c.stroke({from, from - unit(dash) * (62 - height * 0.3)},
               {.width = 5, .opacity = 0.3, .taper = Taper::tip, .dry = 0.7});
    }
  }
  c.chance = before;
}

}  // namespace

void paint_figure(Canvas& c, const Figure& figure) {
  paint_shadow(c, figure);
  if (figure.smear) paint_smear(c, figure, *figure.smear);

  const double breadth = breadth_of(figure.pose);
  // The shift keeps the hip in place: with the hip at 20 and a breadth of -1, 20 stays at 20 and
  // 30 goes to 10.
  const auto turned = c.at({figure.bones.hip.x * (1 - breadth), 0}, {breadth, 1});
  paint_arm(c, figure, false);
  paint_trailing_dress(c, figure);
  paint_trailing_hair(c, figure);
  paint_leg(c, figure, true);
  paint_leg(c, figure, false);
  paint_skirt(c, figure);
  paint_torso(c, figure);
  // A raised sleeve must not hide the face.
  const bool raised = heading(figure.pose.near.upper).y < -0.45;
  // Raised means that the upper arm points more than about 27 degrees above the horizontal.
  if (raised) paint_arm(c, figure, true);
  paint_head(c, figure);
  if (!raised) paint_arm(c, figure, true);
}

}  // namespace lanchuan::pack::puppet
