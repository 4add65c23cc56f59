// The manner of everything built or made: pale body colour, a shading wash, and a fine ink line
// that is drawn side by side and overshoots its corners a little.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

namespace paint {

inline constexpr Rgb plaster = mix(paper, white, 0.45);
inline constexpr Rgb timber = pale(mix(umber, ochre, 0.4), 0.2);
inline constexpr Rgb red_timber = pale(mix(cinnabar, umber, 0.35), 0.14);
inline constexpr Rgb dark_wood = pale(mix(lacquer, umber, 0.5), 0.12);
inline constexpr Rgb tile = pale(mix(grey_ink, indigo, 0.4), 0.25);
inline constexpr Rgb dressed_stone = pale(mix(grey_ink, ochre, 0.25), 0.72);

}  // namespace paint

void rule(Canvas& c, const Path& line, double width = 0.9, double opacity = 0.7);

// A flat-sided thing with those corners, and a rounded one with that outline. Both are shaded
// towards the lower right.
void block(Canvas& c, const Path& corners, Rgb color, double line_width = 0.9);
void form(Canvas& c, const Path& outline, Rgb color, double line_width = 0.9);

// Shadow that is deepest at `from` and gone at `to`.
void shadow(Canvas& c, const Path& outline, Vec from, Vec to, double opacity = 0.3);
// The soft patch under a thing that stands on the floor.
void ground_shadow(Canvas& c, Vec centre, double width, double opacity = 0.22);

}  // namespace lanchuan::pack
