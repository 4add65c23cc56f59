// The painters of the battle's effects. Each paints about the middle of the figure that it shows
// on, as if its force came from the right: an opponent's effect is mirrored afterwards. None needs
// to fade out, since all are flaked away alike.
#pragma once

#include "parts/flourishes.hpp"

namespace lanchuan::pack::effects {

// A figure's feet, from its middle.
inline constexpr Vec feet{0, 80};

struct Moment {
  double age;  // 1 at the effect's height
  Rgb accent;
  Vec hand;  // of the one who strikes
};

using Painter = void(Canvas& c, const Moment& now);

// blows.cpp
Painter impact, heavy_impact, flurry_of_blows, twin_fists, seven_ruptures, claws, ink_splash;
// palms.cpp
Painter palm_wave, golden_palm, blazing_palm, wildfire, soft_ripples, gale, taiji;
// blades.cpp
Painter sword_arc, crossed_arcs, heavy_blade, rain_of_swords;
// missiles.cpp
Painter finger_beam, golden_beam, six_beams, needles, darts, ice_shards, frost;
// flowers.cpp
Painter falling_petals, lotus;
// breaths.cpp
Painter poison, purple_haze, drain, swirling_script, healing, restoring_force;
// serpents.cpp
Painter dragon, golden_serpent;

}  // namespace lanchuan::pack::effects
