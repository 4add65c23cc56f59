// The executable's start and end: it says why a start failed where the player will see it.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace lanchuan {

// Where a start that fails is told: on the error stream, for one who started the game from a
// terminal, and in a box of the desktop's, for one who started it from a launcher and sees none.
struct Telling {
  std::ostream& errors;
  std::function<void(std::string_view title, std::string_view text)> message_box;
};

// Runs `play` unless this machine lacks a Chinese font, and tells of that or of an error that ends
// the play. Answers the exit status.
int launch(const std::function<void()>& play, const Telling& telling);

}  // namespace lanchuan
