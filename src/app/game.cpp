#include "app/game.hpp"

#include "app/boot.hpp"
#include "framework/engine_access.hpp"

namespace lanchuan {

Game::Game(Host& host) : runtime_(host), engine_(GF::engine()) {
  gameinit();
  gamestart();
}

void Game::frame(double elapsed_ms) {
  if (has_quit()) return;
  runtime_.host.clock.advance(elapsed_ms);
  engine_.run_frame();
}

}  // namespace lanchuan
