// A running game: the one owner of its state. There is at most one at a time.
#pragma once

#include "framework/runtime.hpp"
#include "platform/engine.hpp"

namespace lanchuan {

class Game {
 public:
  // Boots the game; its first program runs in the first frame. The host must outlive it.
  explicit Game(Host& host);

  // Lets that much game time pass and runs one frame. Does nothing while the window is not seen,
  // so that a battle cannot be lost behind the player's back, and nothing once the game has quit.
  void frame(double elapsed_ms);

  // True once a program has asked to end the process. Whoever drives the frames then stops.
  bool has_quit() const { return runtime_.host.quit_requested; }

  Engine& engine() const { return engine_; }

 private:
  Runtime runtime_;
  Engine& engine_;
};

}  // namespace lanchuan
