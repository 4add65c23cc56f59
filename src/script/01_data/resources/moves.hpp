// What the battle's sprites can show: the heroine's actions in the fighters' frame list, and the
// actions of the effects' frame list. The sequences name them and the painter draws them.
#pragma once

#include "platform/node/geometry.hpp"

namespace lanchuan {

// The middles of the two figures on the battlefield, from its centre, with y upwards. The heroine's
// shadow keeps clear of the control panel's upper edge.
inline constexpr Point opponent_stands_at{-108, -10};
inline constexpr Point heroine_stands_at{128, -31};

// Each figure is drawn this far behind its sprite's centre, so that two sprites that a scene puts
// side by side still stand apart. An effect plays on the sprite of the side that it is aimed at.
inline constexpr double figure_stands_back = 52;
inline constexpr double soles_below_origin = 85;

struct Move {
  int action;
  // Milliseconds from its start until its blow lands or its force is released; 0 if it has none.
  int strikes_at = 0;
};

namespace move {

inline constexpr Move idle{0};
inline constexpr Move guard{1};
inline constexpr Move struck_down{2};
inline constexpr Move escape{3};
inline constexpr Move victory{4};
inline constexpr Move punch{5, 333};
inline constexpr Move chain_of_punches{6, 500};
inline constexpr Move stamping_fist{7, 667};
inline constexpr Move circling_push{8, 667};
inline constexpr Move leaping_strike{9, 833};
inline constexpr Move palm{10, 417};
inline constexpr Move double_palm{11, 667};
inline constexpr Move pointing_finger{12, 333};
inline constexpr Move volley_of_fingers{13, 583};
inline constexpr Move sword_thrust{14, 333};
inline constexpr Move sword_slash{15, 417};
inline constexpr Move sword_cleave{16, 667};
inline constexpr Move sword_dance{17, 667};
inline constexpr Move gather_breath{18, 583};
inline constexpr Move drawing_claw{19, 583};
inline constexpr Move throw_dart{20, 333};
inline constexpr Move take_medicine{21, 417};

}  // namespace move

// A blow's sound starts with its effect, and peaks with it.
//
// The heroine's effects are numbered below 100 and fly to the left, the opponents' from 100 and to
// the right. Each reaches its height `effect_lead` after its start, so a sequence starts it that
// long before its damage point.
inline constexpr int effect_lead = 250;

enum class Effect {
  impact = 0,
  heavy_impact = 1,
  flurry = 2,
  taiji = 3,
  seven_ruptures = 4,
  palm_wave = 5,
  soft_ripples = 6,
  blazing_palm = 7,
  falling_petals = 8,
  dragon = 9,
  finger_beam = 10,
  golden_beam = 11,
  six_beams = 12,
  lotus = 13,
  sword_arc = 14,
  crossed_arcs = 15,
  golden_serpent = 16,
  heavy_blade = 17,
  rain_of_swords = 18,
  needles = 19,
  frost = 20,
  poison = 21,
  drain = 22,
  purple_haze = 23,
  swirling_script = 24,
  darts = 25,
  ice_shards = 26,
  healing = 27,          // on her
  restoring_force = 28,  // on her

  foe_impact = 100,
  foe_heavy_impact = 101,
  foe_claws = 102,
  foe_sword_arc = 103,
  foe_rain_of_swords = 104,
  foe_palm_wave = 105,
  foe_finger_beam = 106,
  foe_poison = 107,  // a slow cloud, which gathers for 833 ms
  foe_frost = 108,
  foe_drain = 109,
  foe_flame = 110,
  foe_dragon = 111,
  foe_needles = 112,
  foe_taiji = 113,
  foe_golden_palm = 114,
  foe_twin_fists = 115,
  foe_ink_splash = 116,
  foe_gale = 117,
  foe_healing = 118,  // on the opponent
};

}  // namespace lanchuan
