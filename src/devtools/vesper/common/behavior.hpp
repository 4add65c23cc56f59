// What the frontend has set for the debugger: the situation that skips everything, the
// blackboxed source ranges, the breakpoints, the error trapper and the stepping pace, with the
// pause under way and the queries waiting for an answer. The session writes it as the frontend's
// messages come in; the pause rules read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/vesper/common/shunts.hpp"

namespace lanchuan::vesper {

class Behavior {
 public:
  // The shunt if it is set and matches the step.
  const Situation* match_skip_situation(const Step& step) const;
  const Trapper* match_pause_trapper(const Step& step) const;
  const Pace* match_pause_pace(const Step& step) const;
  // The first of the list that matches.
  const Blackbox* match_skip_blackbox(const Step& step) const;
  const Breakpoint* match_pause_breakpoint(const Step& step) const;

  // Nothing clears the setting; a new pace starts at depth 0.
  void set_skip_situation(const Value& props);
  void set_pause_trapper(const Value& props);
  void set_pause_pace(const Value& props);
  void set_skip_blackboxes(const ValueList& records);
  void set_pause_breakpoints(const ValueList& records);
  // At a position counted from 1; one beyond the end, or more, appends.
  void insert_pause_breakpoint(const Value& props, std::size_t position);

  // A step that pauses ends the pace that led there.
  void execute_pause(Value stacks);
  void execute_resume();
  bool is_pausing() const { return !pausing_stacks.is_nothing(); }

  void query_scope(Value query) { scope_queue.push_back(std::move(query)); }
  void query_watch(Value query) { watch_queue.push_back(std::move(query)); }
  void query_repl(Value query) { repl_queue.push_back(std::move(query)); }

  void trace_step(const Step& step);

  // "<Behavior>", each shunt's text on a line of its own indented by four blanks, "</Behavior>".
  std::string to_string() const;

  std::optional<Situation> skip_situation;
  std::vector<Blackbox> skip_blackboxes;
  // Tried in the frontend's order.
  std::vector<Breakpoint> pause_breakpoints;
  std::optional<Trapper> pause_trapper;
  std::optional<Pace> pause_pace;
  // The stack entries of the pause under way, or nothing.
  Value pausing_stacks;
  // Query records, oldest first.
  ValueList scope_queue;
  ValueList watch_queue;
  ValueList repl_queue;
};

}  // namespace lanchuan::vesper
