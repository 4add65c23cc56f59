#include "app/game.hpp"

#include <malloc.h>

#include "app/boot.hpp"
#include "framework/engine_access.hpp"

namespace lanchuan {

Game::Game(Host& host) : runtime_(host), engine_(GF::engine()) {
  // Pictures are decoded, uploaded and dropped all the time, several megabytes each. Left to
  // itself the allocator raises its threshold for mapping such blocks on their own, keeps them in
  // the heap once freed, and the game's memory grows by the pictures of every place it has drawn.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  gameinit();
  gamestart();
}

void Game::frame(double elapsed_ms) {
  if (has_quit() || !engine_.is_seen()) return;
  runtime_.host.clock.advance(elapsed_ms);
  engine_.run_frame();
}

}  // namespace lanchuan
