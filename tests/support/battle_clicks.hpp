// A player in a battle who reads on and strikes with the plain attack whenever she may, as the
// tests that fight whole battles by clicks play them.
#pragma once

#include <string>

#include "support/game_driver.hpp"

namespace lanchuan {

// Whether the control is shown and takes clicks now.
bool usable(GameDriver& game, const std::string& control);

// Runs one frame, then clicks what is waiting: a line, the result, or the attack button. True
// when it was the attack.
bool fight_a_frame(GameDriver& game);

}  // namespace lanchuan
