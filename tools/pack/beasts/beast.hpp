// The beasts, cut from the same hide as the human puppets. Each faces right, with the origin on the
// ground beneath its middle, and is drawn as a blend of four poses.
#pragma once

#include "fighters/leather.hpp"

namespace lanchuan::pack::beasts {

using puppet::cut;
using puppet::strand;

// How far it has gone into each pose, from 0 to 1.
struct Stir {
  double wind_up = 0, strike = 0, fall = 0;
  double phase = 0;  // of its breath, in degrees
  bool furious = false;

  template <class T>
  T blend(T resting, T wound_up, T striking, T fallen) const {
    return resting + (wound_up - resting) * wind_up + (striking - resting) * strike +
           (fallen - resting) * fall;
  }
  Vec at(Vec resting, Vec wound_up, Vec striking, Vec fallen) const {
    return blend(resting, wound_up, striking, fallen);
  }
  // From -1 to 1 with the breath, and still once it has fallen.
  double sway(double lag = 0) const { return heading(phase - lag).y * (1 - fall); }
  double gape() const { return std::min(1.0, (furious ? 0.8 : 0.35) * wind_up + strike); }
  bool senseless() const { return fall > 0.6; }
};

// A smooth limb through the joints and these widths, round at both ends.
Path limb(const Path& joints, const std::vector<double>& widths);
// The outline with its edge drawn out into hanging tufts.
Path shaggy(const Path& outline, int tufts, double depth);
// Paints the right half of something, and then its mirror image.
void both_halves(Canvas& c, const std::function<void()>& half);

struct Eye {
  double radius;
  Rgb iris;
  Vec pupil{0.45, 0.45};  // its radii, as shares of the eye's
};
void eye(Canvas& c, Vec at, const Eye& eye, bool shut);
void fang(Canvas& c, Vec root, Vec tip, double width);
// Three hooks that reach out from the point.
void claws(Canvas& c, Vec at, double degrees, double length, Rgb color);

void paint_ape(Canvas& c, const Stir& stir);
void paint_eagle(Canvas& c, const Stir& stir);
void paint_snake(Canvas& c, const Stir& stir);
void paint_tiger(Canvas& c, const Stir& stir);
void paint_toad(Canvas& c, const Stir& stir);

}  // namespace lanchuan::pack::beasts
