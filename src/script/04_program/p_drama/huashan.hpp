// What the places of 华山 share: the stages of her story with the sect, kept in flag::华山派.
#pragma once

namespace lanchuan::huashan {

// Not yet sent to the cliff: a visitor, or a disciple at her daily life.
inline constexpr int at_home = 0;
// Sent to the cliff; the sect is away at 嵩山 until she comes back strong enough.
inline constexpr int on_the_cliff = 1;
// Back, the master has announced his test; his hall is hers from then on.
inline constexpr int test_announced = 2;

}  // namespace lanchuan::huashan
