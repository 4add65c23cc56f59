/*
 * Runs named routines as coroutines and lets them wait for events. A map from coroutine to handle
 * and end steps holds the actions under way; RunAction fills it, and the exit step empties it,
 * whether the coroutine finishes or is removed. Inside an action, cases are registered first, then
 * one call suspends until a case fires and makes its event the current one.
 */
#include "framework/actions/actions.hpp"

#include <algorithm>

#include "framework/actions/timers.hpp"
#include "framework/coroutine/error_trap.hpp"
#include "framework/events/programs.hpp"
#include "framework/events/waits.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

struct RunningAction {
  ActionRef handle;
  std::vector<std::function<void()>> at_end;
};

struct Actions {
  Registry act{FrameKind::action};
  std::unordered_map<CoroutineRef, RunningAction> running;
};

auto& running_actions() { return GF::state<Actions>().running; }

bool timer_and_action_tick(std::optional<double> time, int) {
  if (time) tick_timers(*time);
  GF::clED().tick();
  co::free_abandoned();
  return false;
}

// Extracting the entry and clearing the handle's `co` come before any callback, so code called
// from here no longer finds this action running and cannot remove it again through its handle. The
// extracted node owns the handle and the steps, which stay valid even if a callback starts or
// removes other actions. A coroutine without an entry still loses its waits.
void action_exit_step(const CoroutineRef& co) {
  drop_all_waits(co);
  GF::srED().uncase.erase(co);
  const auto ended = running_actions().extract(co);
  if (!ended) return;
  const auto& [handle, at_end] = ended.mapped();
  handle->co.reset();
  // Trapped by itself, so that a failing callback leaves no node behind.
  if (handle->cb.is_function()) co::run_trapped([&, &cb = handle->cb] { cb({co}); });
  for (const auto& step : at_end) step();
}

void remove_action(const CoroutineRef& co) {
  co::abandon(co, co::Waits::refuse);
  action_exit_step(co);
}

}  // namespace

void load_gfaction() { GF::update().push_back(timer_and_action_tick); }

namespace GF {

Registry& act() { return state<Actions>().act; }

// Nothing gives a null handle; an unknown name gives a handle that has no coroutine, and its
// callback is not called. A table is first resolved into a list, whose first value is the action
// and whose rest replaces `arguments`.
ActionRef RunAction(const Value& action, Args arguments, CallSite from) {
  if (action.is_nothing()) return nullptr;
  if (!action.is_text()) {
    const ValueList call = resolve_fargo(*action.as_table());
    return RunAction(Args(call)[0], Args(call).from(1), from);
  }

  const auto handle =
      std::make_shared<ActionHandle>(ActionHandle{action.as_text(), arguments.copy()});
  // The first function among the arguments becomes the end callback. Only the handle's copy
  // changes: for arguments (5, f) the handle keeps 5 and an empty value, while the routine still
  // receives 5 and f.
  const auto callback = std::ranges::find_if(handle->arguments, &Value::is_function);
  if (callback != handle->arguments.end()) handle->cb = std::exchange(*callback, {});

  const RoutineRef routine = act().find(handle->name);
  if (!routine) return handle;
  const FrameScope frame("RunAction", arguments, from);
  const auto body = [routine, from](Args given) { routine->run(given, from); };
  const CoroutineRef co = handle->co = co::create(body, action_exit_step, clED().co_pool);
  // Registered before the first resume, because the body may look itself up, add end steps or
  // finish within that resume.
  running_actions()[co] = {handle};
  co->resume(arguments);
  return handle;
}

// Runs the routine directly in the caller's coroutine, with no handle or end callback, and returns
// its result; an unknown name gives an empty value.
Value CallAction(const Value& action, Args arguments, CallSite from) {
  if (action.is_table()) {
    const ValueList call = resolve_fargo(*action.as_table());
    return CallAction(Args(call)[0], Args(call).from(1), from);
  }
  const RoutineRef routine = action.is_text() ? act().find(action.as_text()) : nullptr;
  return routine ? routine->run(arguments, from) : Value();
}

void RemoveAction(const ActionRef& handle) {
  if (!handle || !handle->co) return;
  // When timers were removed for the coroutine, the callback is dropped and so not called by the
  // exit step; the end steps still run.
  if (remove_timers(handle->co)) handle->cb = {};
  // Passes a copy, since the exit step resets `handle->co` and then still hands the coroutine to
  // the callback.
  remove_action(CoroutineRef(handle->co));
}

void RemoveAction(std::string_view name) {
  // Handles are collected before anything is removed, as removal changes the collections being
  // walked.
  std::vector<ActionRef> sleeping;
  for (const CoroutineRef& co : sleeping_coroutines()) {
    const auto action = running_actions().find(co);
    if (action != running_actions().end()) sleeping.push_back(action->second.handle);
  }
  for (const ActionRef& handle : sleeping) {
    // An earlier one's callback may have removed this one.
    if (handle->name == name && handle->co) remove_action(CoroutineRef(handle->co));
  }
}

bool FindAction(std::string_view name) {
  return std::ranges::any_of(running_actions(),
                             [&](const auto& one) { return one.second.handle->name == name; });
}

// Empty both for an action that never started and for one that has ended.
std::optional<Coroutine::Status> action_status(const ActionHandle& handle) {
  return handle.co ? std::optional(handle.co->status()) : std::nullopt;
}

ActionRef running_co_is_action() {
  const auto action = running_actions().find(co::running());
  return action == running_actions().end() ? nullptr : action->second.handle;
}

// Outside an action the step is discarded without being run. Steps run in the order added, after
// the handle's callback.
void at_action_end(std::function<void()> step) {
  const auto action = running_actions().find(co::running());
  if (action != running_actions().end()) action->second.at_end.push_back(std::move(step));
}

void action_trigevent(std::string_view name, Args arguments, CallSite from) {
  const FrameScope frame("action_trigevent", arguments, from);
  const auto event = std::make_shared<EventRecord>(std::string(name), arguments.copy());
  call_listeners(clED().trig_event(event, true), from);
}

ValueList action_evinfo() { return LastEvent{clED().info.event, false}.arguments(); }

// Only registers the wait and returns at once. Several may be registered before one
// action_wait_case, which tells them apart by `id`: with cases 1 and 2, it returns 2 when the
// second fires.
CaseRef action_case(int id, std::string_view name, Args patterns, CallSite from) {
  const auto wait = std::make_shared<CaseRecord>(Pattern::flat(name, patterns));
  wait->id = id;
  wait->co = co::must_be_running("a wait", from);
  clED().add_wait(wait);
  return wait;
}

void action_wait1(std::string_view name, Args patterns, CallSite from) {
  action_case(1, name, patterns, from);
  action_wait_case(from);
}

int action_wait_case(CallSite from) {
  const FrameScope frame("action_wait_case", {}, from);
  const CaseRef fired = suspend_for_case(from);
  // Set after waking, for action_evinfo to read. This record is shared by all actions, so read the
  // arguments before waiting again.
  clED().info = {fired->e, true};
  return fired->id;
}

}  // namespace GF
}  // namespace lanchuan
