/*
 * Carries out what the handlers do at one event: serving the game's probes, deciding whether to
 * pause, and sending console output to the frontend. The settings and queues live in the session's
 * behavior, so a breakpoint or option set by one handler is seen by those that run after it. While
 * paused, the game stays inside `pause_loop`, which keeps syncing the session and answers scope
 * and watch queries until a resume. Console input is served apart from that, at the "repl" probe.
 */
#include "devtools/vesper/debugvm/handlers.hpp"

#include <chrono>
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <lua.hpp>

#include "devtools/vesper/debugvm/sandbox.hpp"
#include "devtools/vesper/debugvm/steps.hpp"
#include "devtools/vesper/utils/limits.hpp"
#include "framework/runtime.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

constexpr double pause_wait = 0.1;
constexpr std::string_view console_group = "$console.";
constexpr std::string_view debugger_group = "$debugger.";

// The debugger's own console, beside the game's.
void debugger_print(const std::string& text) { GF::host().print(text); }

int level_of(const Value& query) {
  return static_cast<int>(query["level"].exact_integer().value_or(0));
}

// The events that the settings need to hear of.
std::string needed_mask(const Behavior& behavior) {
  // A breakpoint on "call" together with a trapper gives "cr"; a pace asks for all three letters
  // by itself.
  std::string letters;
  for (const Breakpoint& breakpoint : behavior.pause_breakpoints) {
    if (breakpoint.event == "call" || breakpoint.event == "tail call") letters += 'c';
    if (breakpoint.event == "return") letters += 'r';
    if (breakpoint.event == "line") letters += 'l';
  }
  if (behavior.pause_pace) letters += "lcr";
  if (behavior.pause_trapper) letters += 'r';
  return uniqchars(letters);
}

// One event's evaluations share one sandbox, made when first needed.
class Interacter {
 public:
  Interacter(const Step& step, Session& session, Environ& environ)
      : step_(step), session_(session), environ_(environ), behavior_(session.behavior()) {}

  void run() {
    // Tested before the breakpoints, so a skipped step evaluates no condition and is not traced
    // either. The mask is still recorded, since the settings may have changed in this event's
    // sync.
    if (behavior_.match_skip_situation(step_) || behavior_.match_skip_blackbox(step_)) {
      return environ_.require_mask(needed_mask(behavior_));
    }
    if (!should_pause()) {
      behavior_.trace_step(step_);
      return environ_.require_mask(needed_mask(behavior_));
    }
    pause_loop();
    // Worked out after the loop, because messages taken in during the pause may have changed the
    // breakpoints or the pace.
    environ_.require_mask(needed_mask(behavior_));
  }

 private:
  bool should_pause() {
    // Only the first breakpoint that matches is tried: when its condition fails, no later one can
    // pause at this step.
    if (const Breakpoint* breakpoint = behavior_.match_pause_breakpoint(step_)) {
      // A missing or empty condition counts as met.
      if (!breakpoint->cond || breakpoint->cond->empty() || holds(*breakpoint->cond)) return true;
    }
    return behavior_.match_pause_trapper(step_) || behavior_.match_pause_pace(step_);
  }

  // A condition that fails to evaluate counts as not met. Otherwise Lua's own truth applies: only
  // nil and false are false, so a condition giving 0 or an empty string pauses. The pop leaves the
  // state's stack as it was.
  bool holds(const std::string& condition) {
    const Evaluation result = sandbox().eval(condition, 1);
    if (!result.ok) return false;
    lua_State* state = environ_.lua();
    result.value.push(state);
    const bool truthy = lua_toboolean(state, -1);
    lua_pop(state, 1);
    return truthy;
  }

  void pause_loop() {
    const Value stacks = rdaux::stacks_value(environ_.get_stacks());
    // Must come before the loop, which runs only while these stacks are set; a resume clears them.
    behavior_.execute_pause(stacks);
    session_.frontend().executePaused(stacks, step_.to_value());
    while (behavior_.is_pausing()) {
      // A resume comes from the frontend, so without this check the game would hang here once the
      // session is no longer ready.
      if (!session_.is_ready()) break;
      session_.sync(pause_wait);
      answer_scopes();
      answer_watches();
    }
    session_.frontend().executeResumed();
  }

  void answer_scopes() {
    // The queue is emptied before the first answer, so each query is taken once. There is no time
    // limit here, unlike for watches: these answers copy variables and evaluate no code.
    for (const Value& query : std::exchange(behavior_.scope_queue, {})) {
      const Value type = query["type"];
      const TableRef value = Table::make();
      const int level = level_of(query);
      const auto describe_all = [&](const std::vector<rdaux::Variable>& variables) {
        for (const rdaux::Variable& variable : variables) {
          value->raw_set(variable.name, describe_host(variable.value));
        }
      };
      // Any type other than these two is answered with an empty table, so the frontend still gets
      // its reply.
      if (type == "locals") describe_all(environ_.get_locals_dict(level, step_.event));
      if (type == "upvalues") describe_all(environ_.get_upvalues_dict(level));
      session_.frontend().stackScope(query["level"], type, value, query["parrot"]);
    }
  }

  void answer_watches() {
    // Watches that do not fit in this turn's time stay queued, and the loop syncs again before it
    // takes them up, so a resume can get through between turns.
    answer_in_time(environ_, behavior_.watch_queue, [&](const Value& query) {
      const Value code = query["code"];
      // Code that is not text is evaluated as an empty string. A failed evaluation is still sent,
      // with the error flag set.
      const Evaluation result =
          sandbox().eval(code.is_text() ? code.as_text() : std::string(), level_of(query));
      session_.frontend().stackWatch(code, describe_evaluated(result.value), !result.ok,
                                     query["parrot"]);
    });
  }

  Sandbox& sandbox() {
    if (!sandbox_) sandbox_.emplace(step_, session_, environ_);
    return *sandbox_;
  }

  const Step& step_;
  Session& session_;
  Environ& environ_;
  Behavior& behavior_;
  std::optional<Sandbox> sandbox_;
};

// "$console.log" with the group "$console." gives "log". A step without a name, one of another
// group and a bare "$console." all give an empty view. The result points into the step's name, so
// it must not outlive the step.
std::string_view rest_after(std::string_view group, const Step& step) {
  if (!step.name || !step.name->starts_with(group)) return {};
  return std::string_view(*step.name).substr(group.size());
}

// The probe's values, as the game passed them, for the actions that read records.
Value probe_argument(int index) {
  // Arguments are the negative slots: index 1 reads slot -1 of frame 1. One that was not passed
  // comes back as nothing.
  const std::optional<rdebug::Item> item = rdebug::getlocal(1, -index);
  return item ? item->value : Value();
}

void serve_console_queue(const Step& step, Session& session, Environ& environ) {
  const Value options = probe_argument(1);
  const bool debug_print = options.is_table() && options["debug_print"].is_true();
  Sandbox sandbox(step, session, environ);
  sandbox.stack_offset = 1;
  answer_in_time(environ, session.behavior().repl_queue, [&](const Value& query) {
    const Value code = query["code"];
    const std::string text = code.is_text() ? code.as_text() : std::string();
    if (debug_print) debugger_print(fmt::format("<replcode>\n{}\n</replcode>", text));
    // Level 2 is the game's own `repl`, whose variables and captured ones the input sees.
    const Evaluation result = sandbox.eval(text, 2);
    session.frontend().repl(code, describe_evaluated(result.value), !result.ok, query["parrot"]);
  });
}

void set_option(Session& session) {
  const Value name = probe_argument(1);
  const Value record = probe_argument(2);
  if (!name.is_text() || !record.is_table()) return;
  // A reference, so that the table made below is stored under the name. Fields are merged: setting
  // `mute` and later `type` for "pretty_print" leaves both in place, and a field given again takes
  // the new value.
  Value& option = session.storage()[name.as_text()];
  if (!option.is_table()) option = Table::make();
  for (const auto& [key, value] : record.as_table()->fields())
    option.as_table()->raw_set(key, value);
}

}  // namespace

void answer_in_time(Environ& environ, ValueList& queue,
                    const std::function<void(const Value& query)>& answer) {
  using Clock = std::chrono::steady_clock;
  // One deadline for the whole batch, checked only between queries, so the last one started may
  // run past it.
  const Clock::time_point until = Clock::now() + limits::time_limit(environ.lua());
  const ValueList queries = std::exchange(queue, {});
  std::size_t answered = 0;
  // The first query is answered whatever the clock says, so each turn shortens a queue that is not
  // empty.
  while (answered < queries.size() && (answered == 0 || Clock::now() < until)) {
    answer(queries[answered++]);
  }
  // Put back at the front, ahead of anything queued meanwhile. If time runs out after the first of
  // three, the second and third wait here in their order.
  queue.insert(queue.begin(), queries.begin() + static_cast<std::ptrdiff_t>(answered),
               queries.end());
}

void interact_debug(const Step& step, Session& session, Environ& environ) {
  Interacter(step, session, environ).run();
}

void pretty_print(const Step& step, Session& session, Environ& environ) {
  // Only the entry into a native `print` counts; a `print` that the game has written in Lua is not
  // forwarded.
  if (!step.is_call || !step.in_native() || step.func != "print") return;
  Value type = "log";
  if (const auto option = session.storage().find("pretty_print");
      option != session.storage().end()) {
    // Muting returns before any argument is copied.
    if (option->second["mute"].is_true()) return;
    if (option->second["type"].is_text()) type = option->second["type"];
  }
  const TableRef stacks = make_list();
  // Level 1 is `print` itself, so level 2 is its caller. Without one, the list goes out empty.
  if (const std::optional<StackEntry> caller = environ.get_stack(2)) {
    stacks->append(caller->to_value());
  }
  session.frontend().consoleApi(describe_host_values(environ.get_locals_array(1, step.event)),
                                type.as_text(), stacks);
}

void console_api(const Step& step, Session& session, Environ& environ) {
  const std::string_view kind = rest_after(console_group, step);
  if (kind.empty()) return;
  // A kind that is not empty proves that the step has a name. The name stands in for the event, so
  // the slots are neither renamed as arguments nor all dropped, as they would be at "call" or
  // "return".
  session.frontend().consoleApi(describe_host_values(environ.get_locals_array(1, *step.name)), kind,
                                rdaux::stacks_value(environ.get_stacks()));
}

void debugger_api(const Step& step, Session& session, Environ& environ) {
  const std::string_view action = rest_after(debugger_group, step);
  if (action == "idling") {
    session.heartbeat();
    session.sync();
  } else if (action == "start") {
    session.start();
  } else if (action == "stop") {
    session.stop();
  } else if (action == "restart") {
    session.restart();
  } else if (action == "setopt") {
    set_option(session);
  } else if (action == "repl") {
    serve_console_queue(step, session, environ);
  } else if (action == "pause") {
    // Planted at the front, to be tried before the others. "vesper.interact_debug" runs later in
    // the same event and, finding a "return" breakpoint, asks for "r", which lets that return
    // reach the hook.
    session.behavior().insert_pause_breakpoint(
        make_record(
            {{"event", "return"}, {"file", step.file}, {"line", step.line}, {"func", step.func}}),
        1);
  } else if (action == "print_behavior") {
    debugger_print(session.behavior().to_string());
  }
}

}  // namespace lanchuan::vesper
