/*
 * Starts programs in coroutines, stops them, and drives them from the program tick. A start is
 * queued in the program context, srED, and the tick raises the two frame events before it runs
 * that context, so waits for the next frame can fire in the same tick. Stopping takes a
 * coroutine's waits from both contexts and then abandons it.
 */
#include "framework/events/programs.hpp"

#include <algorithm>

#include "framework/actions/timers.hpp"
#include "framework/events/raising.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

bool program_tick(std::optional<double>, int) {
  Runtime& runtime = Runtime::current();
  runtime.isP = true;
  GF::trig_event(等待下一帧);
  GF::trig_event(任务等待下一帧);
  GF::srED().tick();
  runtime.isP = false;
  // Done here and not in `stop`, since a program can remove itself while the tick is running it,
  // and its stack must outlast that call.
  co::free_abandoned();
  return false;
}

// A wait left behind would resume whatever runs in the coroutine next.
void program_exit_step(const CoroutineRef& co) {
  drop_all_waits(co);
  GF::srED().forget(co);
}

void stop(const CoroutineRef& co, Timers timers) {
  if (timers == Timers::remove) remove_timers(co);
  GF::srED().remove_wait(co);
  GF::clED().remove_wait(co);
  co::abandon(co);
}

Value describe(const ProgramStart& start) {
  const TableRef waits = make_list();
  for (const CaseRef& wait : GF::srED().waits_of(start.co)) {
    const TableRef entry = wait->to_list();
    entry->set("id", wait->id);
    entry->set("prior", wait->prior);
    entry->set("group", wait->group);
    entry->set("mono", wait->mono);
    waits->append(entry);
  }
  return make_record({{"name", start.name}, {"arg", make_list(start.arg)}, {"wait", waits}});
}

}  // namespace

void load_gfcall() { GF::update().push_back(program_tick); }

void drop_all_waits(const CoroutineRef& co) {
  remove_timers(co);
  GF::srED().remove_wait(co);
  GF::clED().remove_wait(co);
}

namespace GF {

StartRef start_program(std::string_view name, Args arguments, CallSite from) {
  const RoutineRef program = api().find(name);
  if (!program) return nullptr;
  const FrameScope frame("start_program", arguments, from);
  // The body runs after this call has returned, so it keeps its own reference to the program, and
  // the arguments are copied.
  const auto body = [program, from](Args given) { program->run(given, from); };
  return srED().start_program(name, body, arguments.copy(), program_exit_step);
}

void remove_program(const StartRef& start, Timers timers) {
  // A null start, or one that is no longer current, is left alone.
  if (start && start->is_current()) stop(start->co, timers);
}

void remove_program(std::string_view name, Timers timers) {
  for (const StartRef& start : srED().programs()) {
    if (start->name != name) continue;
    stop(start->co, timers);
    // Unlike the removal of a single start, this also takes the start out of the context, so the
    // name no longer counts as alive.
    srED().forget(start->co);
  }
}

void remove_all_program() {
  // Goes through copies of the names. A name with two starts comes up twice, and the second call
  // finds none left to stop.
  for (const std::string& name : get_all_programinfo()) remove_program(name);
}

void Clean_srED() { srED().clear(); }

std::vector<std::string> get_all_programinfo() {
  std::vector<std::string> names;
  for (const StartRef& start : srED().programs()) names.push_back(start->name);
  return names;
}

std::size_t get_program_count(std::string_view name) {
  return static_cast<std::size_t>(std::ranges::count(srED().programs(), name, &ProgramStart::name));
}

bool program_alive(std::string_view name) { return get_program_count(name) > 0; }

bool co_alive(const CoroutineRef& co) { return srED().program_of(co) != nullptr; }

void LogEventInfo(bool hide_records) {
  const TableRef programs = make_list();
  for (const StartRef& start : srED().programs()) programs->append(describe(*start));
  const TableRef events = make_list();
  for (const EventRef& event : srED().queue()) {
    // The event borrows the form of a pattern, so that it is listed as the waits are, name first.
    events->append(Pattern{event->name, event->arguments}.to_list());
  }
  logtable(make_record({{"program", programs}, {"event", events}}), hide_records);
}

}  // namespace GF
}  // namespace lanchuan
