// Where the game stands: a stack entry for each frame, and a step record for each event that the
// debugger hears of.
#pragma once

#include <optional>
#include <string>

#include "platform/value/value.hpp"

namespace lanchuan::vesper {

struct StackEntry {
  std::string file;
  int line = 0;
  // Absent for an operation without a name.
  std::optional<std::string> func;

  // {file, line, func}, as messages carry it.
  Value to_value() const;
};

// What the debugger calls code that is no operation of the framework.
inline constexpr std::string_view script_scope = "script";

struct Step {
  // The position: for an event in a named operation, that of the code that called it.
  std::string file;
  int line = 0;
  std::optional<std::string> func;
  // "c" when the event happened in a named operation, else `script_scope`.
  std::string scope;
  // "line", "call", "tail call", "return" or "probe".
  std::string event;
  // A probe's name.
  std::optional<std::string> name;
  bool is_line = false;
  bool is_call = false;
  bool is_return = false;
  // Only for an event whose name is "probe" itself, which no probe of the game's has.
  bool is_probe = false;

  bool in_native() const { return scope == "c"; }
  Value to_value() const;
};

}  // namespace lanchuan::vesper
