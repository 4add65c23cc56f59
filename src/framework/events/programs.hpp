// Programs that run in coroutines of their own: starting, removing and asking after them, and the
// program tick that drives them.
#pragma once

#include "framework/calls/program.hpp"
#include "framework/events/event_context.hpp"

namespace lanchuan {

// Whether removing a program also takes its timers. If they stay, one that is waiting for time
// wakes and runs on.
enum class Timers { keep, remove };

// Adds the program tick to the per-frame list.
void load_gfcall();

namespace GF {

// Queues the program for the next program tick, or for later in this one. Its handler does not
// run. Null if no program has that name.
StartRef start_program(std::string_view name, Args arguments = {},
                       CallSite from = std::source_location::current());
template <class R>
StartRef start_program(const Program<R()>& program,
                       CallSite from = std::source_location::current()) {
  return start_program(program.name(), {}, from);
}
// The arguments, if there are any, come in braces: `start_program(集气, {side, 3})`.
template <class R, class... A>
StartRef start_program(const Program<R(A...)>& program,
                       const std::type_identity_t<std::tuple<A...>>& arguments,
                       CallSite from = std::source_location::current()) {
  const auto values = std::apply(as_values<A...>, arguments);
  return start_program(program.name(), std::span<const Value>(values), from);
}

// Stops one start, which keeps its name, or every program of a name. Nothing after the wait that
// it stands in runs.
void remove_program(const StartRef& start, Timers timers = Timers::keep);
void remove_program(std::string_view name, Timers timers = Timers::keep);
template <class Signature>
void remove_program(const Program<Signature>& program, Timers timers = Timers::keep) {
  remove_program(program.name(), timers);
}
void remove_all_program();

// Empties the program context: its programs, waits, listeners and events.
void Clean_srED();

// The name of each program that is alive.
std::vector<std::string> get_all_programinfo();
std::size_t get_program_count(std::string_view name);
bool program_alive(std::string_view name);
bool co_alive(const CoroutineRef& co);

// Writes the programs, their waits and the queued events to the table dump file.
void LogEventInfo(bool hide_records = true);

}  // namespace GF

// Takes from a coroutine its waits in both contexts and its timers: all that could resume it.
void drop_all_waits(const CoroutineRef& co);

}  // namespace lanchuan
