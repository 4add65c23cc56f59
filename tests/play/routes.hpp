// The ways through the game that the player knows, each a policy for what she answers and where
// she goes, until the game is won or lost.
#pragma once

#include "play/player.hpp"

namespace lanchuan::play {

struct Outcome {
  bool won = false;
  std::string how;  // what ended the route
};

// The quickest way to the end: the prologue, the martial hall's package, scriptures and pills
// bought with its silver, the old master on the road until the summit's invitation comes, the
// summit and the epilogue.
Outcome play_short(Player& player);

// A career in 华山 without the martial hall's package: the apprenticeship, the master's lessons
// and the wine chain, the cliff retreat, the master's test and the merger contest, with the side
// places on the way, then the summit and the epilogue.
Outcome play_huashan(Player& player);

// A career in 武当 without the package: the apprenticeship and the daily life, the expedition to
// Bright Peak on the orthodox side, the rescue and the sect head's hall, with the side places on
// the way, then the summit and the epilogue.
Outcome play_wudang(Player& player);

// A career in 少林 without the package: the lay apprenticeship, the master's ladder of arts and
// the finger knack above it, the abbot's call to Bright Peak on the orthodox side, with the side
// places on the way, then the summit and the epilogue.
Outcome play_shaolin(Player& player);

// A career in the Sun-Moon cult of 黑木崖 without the package: the iron palm and the hall, the
// leader's trial and his bouts, the mutiny, Bright Peak on the cult's side, with the side places
// on the way, then the summit and the epilogue.
Outcome play_cult(Player& player);

// A careless, curious player, for that many hours of game time over as many lives as it takes,
// each a new start of the game.
Outcome play_random(const Player::Options& options, double hours);

}  // namespace lanchuan::play
