// The debugger: the session with the frontend and the chain of handlers that every event of the
// game passes through. For each event it describes where the game stands, polls the frontend,
// lets each handler act, and narrows the hook mask to what the handlers still need.
//
// The handlers, in order: "vesper.debugger_api" (the game's debugger probes),
// "vesper.interact_debug" (skipping, pausing and the pause loop), "vesper.pretty_print" (the game's
// print calls) and "vesper.console_api" (the game's console probes).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/vesper/debugvm/environ.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "devtools/vesper/utils/lua.hpp"

namespace lanchuan::vesper {

struct DebuggerConfig {
  // Where the frontend listens.
  StreamAddress iostream;
  SessionConfig session;
  // Pause as soon as the call that started the debugger returns.
  bool pause_on_start = false;
  // What one condition, watch or console input may spend.
  EvaluationLimits evaluation;
};

struct Handler {
  std::string name;
  std::function<void(const Step& step, Session& session, Environ& environ)> handle;
  std::string init_hook_mask;
};

// The built-in handlers, in the order in which they run.
std::vector<Handler> builtin_handlers();

class Debugger {
 public:
  explicit Debugger(DebuggerConfig config);
  Debugger(const Debugger&) = delete;

  // Starts the session, which returns once it is ready or has failed to connect. With
  // `pause_on_start`, a breakpoint at the front pauses the game when the call that started the
  // debugger returns.
  void start();
  // The hook entry, for each event that the mask lets through and each probe.
  void hook(std::string_view event);

  // The letters now in force, to be set on the game's hook after each call of `hook`.
  const std::string& mask() const { return mask_; }
  std::string flat_require_mask_dict() const;
  // The values of the innermost frame, described: those with which the game started the debugger.
  Value get_host_args();

  Session& session() { return session_; }
  const DebuggerConfig& config() const { return config_; }
  LuaState& lua() { return lua_; }

 private:
  DebuggerConfig config_;
  // First, so that it outlives every value of its own that the rest holds.
  LuaState lua_;
  Session session_;
  std::vector<Handler> handlers_;
  MaskNeeds require_mask_dict_;
  std::string mask_;
};

}  // namespace lanchuan::vesper
