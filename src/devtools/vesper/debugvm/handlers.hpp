// The built-in handlers' steps, each for one event.
#pragma once

#include "devtools/vesper/debugvm/environ.hpp"
#include "devtools/vesper/debugvm/session.hpp"

namespace lanchuan::vesper {

// Skips, pauses or lets the game run on, and records which events the settings need.
void interact_debug(const Step& step, Session& session, Environ& environ);
// Forwards each call of the game's print to the frontend's console.
void pretty_print(const Step& step, Session& session, Environ& environ);
// Forwards the game's console probes.
void console_api(const Step& step, Session& session, Environ& environ);
// Serves the game's debugger probes.
void debugger_api(const Step& step, Session& session, Environ& environ);

}  // namespace lanchuan::vesper
