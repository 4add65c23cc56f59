// The built-in handlers' steps, each for one event.
#pragma once

#include <functional>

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

// Answers the queries of the queue in order, taking them off it, for as long as one evaluation
// in the environment's state may take in all; those left wait at the front of the queue for the
// next turn. Each query is bounded by itself, but a frontend may queue thousands of them at once,
// and their times add up.
void answer_in_time(Environ& environ, ValueList& queue,
                    const std::function<void(const Value& query)>& answer);

}  // namespace lanchuan::vesper
