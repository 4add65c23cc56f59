// The start-up code that attaches the debugger to the running game. The game never does so on
// its own: a developer adds these lines, for instance after the game's modules have loaded, with
// a frontend listening on the port.
//
//   vesper::attach({.iostream = {"127.0.0.1", 8818}, .session = {.id = "lanchuan"}});
//
// `attach` returns once the frontend has sent its breakpoints, or at once if it does not answer
// the connection, or after the session's `handshake_timeout` if it answers but never gets as far
// as its breakpoints; the game then goes on without the debugger. From then on every event of the
// game that the debugger needs passes through it, and once a frame it takes in the frontend's
// messages and answers its console. It takes the framework's one frame hook, so the profiler cannot
// run beside it.
#pragma once

#include "devtools/vesper/debugvm/debugger.hpp"

namespace lanchuan::vesper {

// `host_args` are the values with which the game starts the debugger; the debugger can read them.
Debugger& attach(DebuggerConfig config, Args host_args = {},
                 CallSite from = std::source_location::current());
// Stops the session and gives back the hook. The game's end does the same.
void detach();
// The attached debugger, or null.
Debugger* attached();

}  // namespace lanchuan::vesper
