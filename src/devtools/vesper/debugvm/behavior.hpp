// What the frontend has set for the debugger: the situation that skips everything, the blackboxed
// source ranges, the breakpoints, the error trapper, the stepping pace, the current pause and the
// queries waiting for an answer. The session writes these as the frontend's messages come in; the
// pause rules read them. The records stay the values that the frontend sent, since only the rules
// know what their fields mean.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::vesper {

struct Behavior {
  // Each is a record, or nothing when unset.
  Value skip_situation;
  Value pause_trapper;
  Value pause_pace;
  // Records, in the frontend's order: breakpoints are tried in it.
  ValueList skip_blackboxes;
  ValueList pause_breakpoints;
  // The stack entries of the pause under way, or nothing while the game runs.
  Value pausing_stacks;
  // Query records, oldest first.
  ValueList scope_queue;
  ValueList watch_queue;
  ValueList repl_queue;

  bool is_pausing() const { return !pausing_stacks.is_nothing(); }
  void execute_resume() { pausing_stacks = Value(); }
};

}  // namespace lanchuan::vesper
