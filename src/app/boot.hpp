// The two boot steps, which wire the framework and the game together in the current runtime.
#pragma once

namespace lanchuan {

// Loads the framework, the data tables, and the programs, actions and handlers.
void gameinit();

// Queues the program `init`, which runs in the first frame.
void gamestart();

}  // namespace lanchuan
