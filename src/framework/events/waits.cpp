/*
 * Lets a running coroutine register waits, suspend, and learn which of them fired. case_ records a
 * wait in the program context; wait1 and wait_case then run the hooks and handlers, yield, and run
 * the second round once they are resumed with the fired record. The last event lives in srED and
 * is replaced by every raise that gets through, so finish_wait puts the fired one back before the
 * program goes on.
 */
#include "framework/events/waits.hpp"

#include <algorithm>

#include "framework/events/declarations.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

void run_wait_handler(const std::string& handler, const Pattern& pattern, CallSite from) {
  // Most events have no handler, and the list is only worth making for one that has.
  if (GF::notify().find(handler) || GF::noti_file()) {
    GF::noti_call(handler, {pattern.to_list()}, from);
  }
}

template <class Hook, class Argument>
void run_hook(const Hook& hook, const Argument& argument) {
  // Calling an empty std::function would throw, and a hook is empty until a host sets it.
  if (hook) hook(argument);
}

int finish_wait(const CaseRef& fired) {
  // The handlers may have raised events meanwhile.
  GF::srED().info = {fired->e, true};
  return fired->id;
}

}  // namespace

// Whoever resumes the coroutine must pass the fired record as the first value.
CaseRef suspend_for_case(CallSite from) { return co::yield(from)[0].object<CaseRecord>(); }

namespace GF {

CaseRef case_(int id, Pattern pattern, CallSite from) {
  EventContext& context = srED();
  const CoroutineRef co = co::must_be_running("a wait", from);
  const auto switched_off = context.uncase.find(co);
  if (switched_off != context.uncase.end() && switched_off->second.contains(id)) return nullptr;

  const auto wait = std::make_shared<CaseRecord>(std::move(pattern));
  // Both are views into wait->name, so the suffix is copied out before resize cuts the name: `a@b`
  // leaves the name `a` and the suffix `b`.
  const auto [name, suffix] = parse_event(wait->name);
  wait->suffix = suffix;
  wait->name.resize(name.size());
  wait->id = id;
  wait->co = co;
  // The declared group fills in only where the pattern has none or an empty one, while `mono` is
  // taken from the declaration in either case.
  if (const EventDeclaration* declared = find_event_declaration(wait->name)) {
    if (wait->group.value_or("").empty()) wait->group = declared->def_group;
    wait->mono = declared->mono;
  }
  context.add_wait(wait);
  return wait;
}

void wait1(const Pattern& pattern, CallSite from) {
  const FrameScope frame("wait1", pattern.arguments, from);
  // Handlers go by the name without its suffix: a wait for `a@b` runs `a` and later `aend`.
  std::string handler(parse_event(pattern.name).name);
  case_(0, pattern, from);
  run_hook(wait_hooks().format_dialogue, pattern);
  run_wait_handler(handler, pattern, from);

  const CaseRef fired = suspend_for_case(from);

  run_hook(wait_hooks().save_dialogue_function_info, pattern);
  run_wait_handler(handler += "end", pattern, from);
  finish_wait(fired);
}

int wait_case(CallSite from) {
  const FrameScope frame("wait_case", {}, from);
  // Taken once, before suspending, so both rounds of handlers cover the same waits, whichever of
  // them fires.
  const CaseList waits = get_case_event();
  run_hook(wait_hooks().format_case_text, waits);
  for (const CaseRef& wait : waits) run_wait_handler(wait->name, *wait, from);

  const CaseRef fired = suspend_for_case(from);

  run_hook(wait_hooks().save_case_function_info, waits);
  for (const CaseRef& wait : waits) run_wait_handler(wait->name + "end", *wait, from);
  return finish_wait(fired);
}

int wait_case_pure(CallSite from) {
  const FrameScope frame("wait_case_pure", {}, from);
  // The save_case_function_info hook is left out along with the handlers.
  run_hook(wait_hooks().format_case_text, get_case_event());
  return finish_wait(suspend_for_case(from));
}

void uncase(int id) {
  // Acts on later case_ calls of this coroutine; a wait already registered stays.
  srED().uncase[co::must_be_running("uncase", std::source_location::current())].insert(id);
}

void clearuncase() { srED().uncase.erase(co::running()); }

ValueList event_info() { return srED().info.arguments(); }

// The list is a temporary that lasts until the end of this statement, long enough for the element
// to be returned by value.
Value event_argument(std::size_t index) { return Args(event_info())[index]; }

std::optional<std::string> event_name() {
  const EventRef& event = srED().info.event;
  return event ? std::optional(event->name) : std::nullopt;
}

void setevent_info(EventRecord event) {
  // Replaces the last event without queueing anything or running listeners.
  srED().info = {std::make_shared<EventRecord>(std::move(event)), false};
}

WaitHooks& wait_hooks() { return state<WaitHooks>(); }

CaseList get_listering(std::string_view event) {
  const CaseList& waits = srED().waits_for(event);
  return {waits.rbegin(), waits.rend()};
}

CaseList get_case_event() {
  CaseList waits = srED().waits_of(co::running());
  // Waits with equal numbers keep the order in which the context lists them.
  std::ranges::stable_sort(waits, std::greater(), &CaseRecord::id);
  return waits;
}

std::size_t get_case_count() { return srED().waits_of(co::running()).size(); }

CaseList get_case(std::string_view event) {
  // The exclusive waits come as one list for all events, so a copy of it is first cut down to the
  // event asked for.
  CaseList found = srED().mono_wait();
  std::erase_if(found, [&](const CaseRef& wait) { return wait->name != event; });
  std::ranges::copy(srED().waits_for(event), std::back_inserter(found));
  return found;
}

CaseList get_curcase(std::string_view event) {
  CaseList found = get_case(event);
  std::erase_if(found, [co = co::running()](const CaseRef& wait) {
    // The coroutine is compared first, so conditions of other programs' waits are not run. Those
    // that are run are called directly, so a failure reaches the caller.
    return wait->co != co || (wait->cond && !wait->cond({}));
  });
  return found;
}

bool IsMonoWaitEmpty() { return srED().mono_wait().empty(); }

std::optional<StatementInProgram> get_dialogue_debug_info(CallSite from) {
  const StartRef start = srED().program_of(co::running());
  const auto& frames = call_stack().frames;
  if (!start || frames.empty()) return std::nullopt;
  // A compiled function has no known first line, so count from where it was registered.
  const CallFrame& outermost = frames.front();
  const auto line = frames.size() == 1 ? from.line() : outermost.line.line();
  return StatementInProgram{start->name,
                            static_cast<int>(line) - static_cast<int>(outermost.defined_at.line())};
}

}  // namespace GF
}  // namespace lanchuan
