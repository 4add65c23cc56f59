// Pots, lamps and other things that stand about a room, each with the middle of its base at `foot`.
#pragma once

#include <string_view>

#include "parts/ruled.hpp"

namespace lanchuan::pack {

namespace paint {

inline constexpr Rgb celadon = pale(malachite, 0.45);
inline constexpr Rgb crockery = pale(mix(umber, ink, 0.15), 0.12);
inline constexpr Rgb old_bronze = mix(mix(umber, malachite, 0.42), grey_ink, 0.2);

}  // namespace paint

// Anything round, from the right side of its profile about x = 0, given from the lip downwards.
void turned(Canvas& c, const Path& profile, Rgb color);

void vase(Canvas& c, Vec foot, double height, Rgb glaze = paint::celadon);
// A label is written on a square of red paper.
void crock(Canvas& c, Vec foot, double height, Rgb glaze = paint::crockery,
           std::string_view label = {});
void bowl(Canvas& c, Vec foot, double width, Rgb glaze = paint::white);
void teapot(Canvas& c, Vec foot, double height, Rgb glaze = paint::celadon);
void calabash(Canvas& c, Vec foot, double height);
void book_pile(Canvas& c, Vec foot, double width, int count);

// These are alight.
void candlestick(Canvas& c, Vec foot, double height);
void incense_burner(Canvas& c, Vec foot, double height, Rgb metal = paint::old_bronze);
void fire_bowl(Canvas& c, Vec foot, double height, Rgb metal = paint::old_bronze);

}  // namespace lanchuan::pack
