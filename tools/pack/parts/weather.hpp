// The hour and the season: skies, sun and moon, cloud, light, and what drifts on the wind.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// Colours the whole sheet, from `high` at its top to `low` at the horizon and beneath.
void graded_sky(Canvas& c, Rgb high, Rgb low, double horizon_y);
void halo(Canvas& c, Vec centre, double radius, Rgb color, double opacity);
// The sun or the moon.
void orb(Canvas& c, Vec centre, double radius, Rgb color);
// A long, thin cloud.
void cloud_streak(Canvas& c, Vec centre, double width, Rgb color, double opacity = 0.7);
// One row of billows across the sheet, lit from above.
void billows(Canvas& c, double y, double size, Rgb light, Rgb shade);
// Smoke that widens as it rises along the line.
void plume(Canvas& c, const Path& through, double width, Rgb color, double opacity);
// Snow, petals, leaves or sparks.
void flurry(Canvas& c, Vec centre, Vec spread, int count, double size, Rgb color);

}  // namespace lanchuan::pack
