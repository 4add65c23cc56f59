// Evaluates script code for breakpoint conditions, watches and console input, against copies of
// the game's variables at a level of the stack, in an environment that holds only the whitelist,
// the debugger's own `print` and `console`, the level's captured variables and its variables
// (later ones shadowing earlier ones), and `_VESPER`, which always reaches the debugger's own.
//
// Code reads copies: an assignment changes the copy, never the game, and nothing in the
// environment loads code or reaches files. Code that would run on for good or take too much
// memory is stopped by the script state's limits, and its evaluation fails with the reason. A
// sandbox serves one event; its environments are built once per level.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "devtools/vesper/common/step.hpp"
#include "devtools/vesper/debugvm/environ.hpp"

namespace lanchuan::vesper {

class Session;

struct Evaluation {
  bool ok = false;
  // The first result, or the error's text.
  LuaValue value;
};

class Sandbox {
 public:
  Sandbox(const Step& step, Session& session, Environ& environ);
  Sandbox(const Sandbox&) = delete;
  // The debugger's own functions that evaluated code kept hold of stop working with the sandbox.
  ~Sandbox();

  // How many of the innermost stack entries the console messages of evaluated code leave out.
  int stack_offset = 0;

  Evaluation eval(std::string_view code, int level);

  // Pushes {print, console}.
  void push_injects();
  // Pushes the environment of the level.
  void push_env(int level);

  const Step& step() const { return step_; }
  Session& session() const { return session_; }
  Environ& environ() const { return environ_; }

  // "consoleApi" with the values described, the kind, and the host's stack entries less the
  // first `stack_offset`.
  void send_console(std::string_view type, int first_argument);

 private:
  const Step& step_;
  Session& session_;
  Environ& environ_;
  lua_State* state_;
  std::map<int, LuaValue> envs_;
  LuaValue injects_;
  // The full userdata that the injected functions reach this sandbox through.
  LuaValue handle_;
};

// The code with every name that Lua cannot spell, such as the story's Chinese ones, spelled as an
// index: `主角.银两 > 9` becomes `_ENV["主角"]["银两"] > 9`. Texts and comments are left alone.
std::string spelled_for_lua(std::string_view code);

// The description of an evaluated value, marked "host" if it is a copy of the game's, else
// "sandbox".
Value describe_evaluated(const LuaValue& value);
// The description of a value read from the game, marked "host".
Value describe_host(const LuaValue& value);
// The descriptions of values sent together, such as the arguments of one print, within the
// bounds of one description in all; the values past the bound on entries are left out, with a
// note that says how many. Read from the game, or made by evaluation.
Value describe_host_values(const std::vector<LuaValue>& values);
Value describe_evaluated_values(const std::vector<LuaValue>& values);

}  // namespace lanchuan::vesper
