// The touches of fine-line figure painting: hair lines, breaths of colour, cloth, hair and jewels.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack::portraits {

// Flesh is drawn in a warmer ink than cloth, and shaded with this.
inline constexpr Rgb flesh_ink = rgb(0x5A3026);
inline constexpr Rgb flesh_shade = rgb(0xC98468);

// A tapered line, smoothed through the points.
void line(Canvas& c, const Path& through, double width, Rgb color = paint::ink,
          double opacity = 0.9);
// The same with no edge, for a shadow or a crease.
void shadow(Canvas& c, const Path& through, double width, Rgb color, double opacity);
void flat(Canvas& c, const Path& outline, Rgb color, double opacity = 1);
// Colour that is strongest in the middle and gone at the radii.
void breath(Canvas& c, Vec centre, Vec radii, Rgb color, double opacity);

// A shaded and outlined piece, lit from the upper left.
void cloth(Canvas& c, const Path& outline, Rgb color, const Shape& folds = {});
// The outline of a strip along a smooth line, whose width passes from the first to the second.
Path strip(const Path& through, double first_width, double last_width);
void streamer(Canvas& c, const Path& through, double width, Rgb color);
void pelt(Canvas& c, const Path& through, Rgb color);
void bead(Canvas& c, Vec at, double radius, Rgb color);
void blossom(Canvas& c, Vec at, double radius, Rgb color);

// Hair is described by a few guide hairs, from root to end; the rest are spread between them.
// `combed` is a solid mass with a sheen; `loose` ends in separate points.
void combed(Canvas& c, const Shape& guides, Rgb color);
void loose(Canvas& c, const Shape& guides, Rgb color, int locks, double width, double stray = 0.8);
void bun(Canvas& c, Vec at, Vec radii, double degrees, Rgb color);

}  // namespace lanchuan::pack::portraits
