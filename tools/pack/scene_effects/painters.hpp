// The painters of the animations outside the battlefield. Each paints about the middle of its node,
// at a `time` that runs from just after 0 to 1.
#pragma once

#include "parts/flourishes.hpp"

namespace lanchuan::pack::scenes {

using Painter = void(Canvas& c, double time);

// deeds.cpp
Painter demonstration, blow, blade_stroke, brewing, healing, smelting;
// calligraphy.cpp
Painter title, victory, defeat;
// marks.cpp
Painter wait_arrow, encounter, rare_encounter, menu_scroll;

}  // namespace lanchuan::pack::scenes
