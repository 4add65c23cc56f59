// A fighter in one frame, and the parts from which it is put together.
#pragma once

#include "fighters/leather.hpp"
#include "fighters/look.hpp"

namespace lanchuan::pack::puppet {

struct Figure {
  const Look& look;
  Pose pose;
  Air air;
  Prop held = Prop::none;
  std::optional<Smear> smear;
  Skeleton bones{pose};
};

void paint_figure(Canvas& c, const Figure& figure);

// The parts, roughly from back to front.
void paint_trailing_dress(Canvas& c, const Figure& figure);
void paint_trailing_hair(Canvas& c, const Figure& figure);
void paint_leg(Canvas& c, const Figure& figure, bool front);
void paint_skirt(Canvas& c, const Figure& figure);
void paint_torso(Canvas& c, const Figure& figure);
void paint_head(Canvas& c, const Figure& figure);
void paint_arm(Canvas& c, const Figure& figure, bool near);

// Held at that point, and pointing that way.
void paint_prop(Canvas& c, Prop prop, Vec grip, double degrees, const Air& air);
// From the grip to the tip.
double length_of_prop(Prop prop);

}  // namespace lanchuan::pack::puppet
