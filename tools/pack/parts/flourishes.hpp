// Ink in motion: sweeps, rings, splashes, flung drops and flashes. Each lays its accent colour on
// black ink and white on the accent, so that it shows over pale paper and over a coloured figure.
//
// An `age` is 0 when a thing begins, 1 at its height, and about 3 when it is over. A `seed` keeps
// a scattering the same from frame to frame, whatever else is painted.
#pragma once

#include <functional>

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// Brighter than any paint of the landscapes, so that force stands out from them.
namespace vivid {

inline constexpr Rgb red = rgb(0xDC3A24);
inline constexpr Rgb orange = rgb(0xF07C1E);
inline constexpr Rgb gold = rgb(0xF4B62C);
inline constexpr Rgb jade = rgb(0x38B48A);
inline constexpr Rgb venom = rgb(0x86B02A);
inline constexpr Rgb blue = rgb(0x3590D4);
inline constexpr Rgb ice = rgb(0x7CC8EC);
inline constexpr Rgb purple = rgb(0x8E4CC4);
inline constexpr Rgb pink = rgb(0xEE6C92);

}  // namespace vivid

// 0 up to `from` and 1 from `to`: evenly between, and fast at first and then slowing.
double share_of(double from, double to, double x);
double rush(double from, double to, double x);

// The direction of a step in degrees; that of a line at a share of its length; and the point so
// far to the right of the line there.
double degrees_of(Vec step);
double bearing(const Path& line, double share);
Vec beside(const Path& line, double share, double distance);
// The line through the points for 0 to 1.
Path traced(const std::function<Vec(double)>& point_at, int steps = 48);
// The outline of a band along the line.
Path ribbon(const Path& line, const std::function<double(double share)>& width_at);

// Body colour, which is all that shows on a clear sheet.
Brush loaded(double width, Rgb color, Taper taper = Taper::both, double dry = 0);
void pool(Canvas& c, const Path& outline, Rgb color, double opacity = 1);
void aura(Canvas& c, Vec centre, double radius, Rgb color, double opacity);

// A stroke on its way along the track: wet at its head and dry at its tail.
void sweep(Canvas& c, const Path& track, double width, Rgb accent, double tail = 0,
           double head = 1);
// An open circle in one stroke, begun at that angle.
void ring(Canvas& c, Vec centre, Vec radii, double width, Rgb accent, double degrees = 0);

struct Spray {
  double reach = 80;
  int count = 16;
  double size = 3;
  Rgb color = paint::ink;
  double degrees = 180, spread = 180;
  std::uint64_t seed = 1;
};
void fling(Canvas& c, Vec from, double age, const Spray& spray);
void splash(Canvas& c, Vec centre, double radius, Rgb color, std::uint64_t seed);
// A flash of four points.
void glint(Canvas& c, Vec centre, double radius, Rgb accent);
// Where a blow lands: a splash, a flash, a ring and drops.
void burst(Canvas& c, Vec centre, double radius, double age, Rgb accent, std::uint64_t seed = 1);
// A bank of fire, whose tongues writhe as `time` passes.
void blaze(Canvas& c, Vec foot, Vec size, double time, Rgb accent);
// Points of light that drift up from about the foot.
void rising_motes(Canvas& c, Vec foot, Vec room, double age, Rgb accent);

// Eats the paint away in flakes, from none at 0 to all at 1. `origin` is the present one's place
// on the sheet, which must be neither scaled nor turned.
void flake_away(Canvas& c, Vec origin, double share);

}  // namespace lanchuan::pack
