// The library of movements that the heroine and her opponents share.
#pragma once

#include "fighters/motion.hpp"

namespace lanchuan::pack::puppet {

// clang-format off
enum class Form {
  punch, chain_of_punches, stamping_fist, twin_fists, flying_kick, leaping_strike, charge,
  slap, palm, far_palm, hopping_palm, double_palm, circling_push, gale, blessing,
  pointing, volley, claw, gather_breath, throwing, scatter, spinning_throw, blow_smoke, drink,
  thrust, slash, cleave, flurry, leaping_cut, leaping_thrust, whirl, wheel,
  pole_thrust, running_thrust, pole_sweep, vault, crutch_jab, crutch_aim,
  block, fall, kneel, flee, salute,
};
// clang-format on

Technique technique_of(Form form);

}  // namespace lanchuan::pack::puppet
