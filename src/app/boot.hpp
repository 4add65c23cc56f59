// The two boot steps, which wire the framework and the game together in the current runtime.
#pragma once

namespace lanchuan {

// The logical screen, in pixels.
struct Config {
  static constexpr double W = 640, H = 480;
  static constexpr double HALF_W = W / 2, HALF_H = H / 2;
};

// Loads the framework, the data tables, and the programs, actions and handlers, and sets the engine
// up to run them.
void gameinit();

// Queues the program `init`, which runs in the first frame.
void gamestart();

}  // namespace lanchuan
