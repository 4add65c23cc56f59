/*
 * Keeps the engine in the game's state, wired so that its callbacks run under `run_callback` and
 * its errors are both printed and logged.
 */
#include "framework/engine_access.hpp"

#include "framework/coroutine/error_trap.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

void log_error(const std::string& message) {
  GF::print({"error:", message});
  GF::Log(LogType::ERROR, {message});
}

struct GameEngine {
  Engine engine{GF::host(), {.guard = GF::run_callback, .log_error = log_error}};
};

}  // namespace

Engine& GF::engine() { return state<GameEngine>().engine; }

}  // namespace lanchuan
