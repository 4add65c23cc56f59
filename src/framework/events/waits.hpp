// How a program waits for events: for one with `wait1`, or for the first of several with `case_`
// and `wait_case`.
//
//   GF::case_(1, {"战斗结束"});
//   GF::case_(2, {.name = "通用_UI交互", .arguments = {"退出"}, .prior = 5});
//   if (GF::wait_case() == 1) result = GF::event_argument(0);
//
// A wait runs the handler named after its event before it suspends, and the one of that name
// followed by "end" after it resumes. Each gets the pattern, as a list.
#pragma once

#include "framework/events/event_context.hpp"
#include "framework/events/raising.hpp"

namespace lanchuan {

// Points in a wait at which a host game may look at it. None is set in this game.
struct WaitHooks {
  std::function<void(const Pattern&)> format_dialogue, save_dialogue_function_info;
  std::function<void(const CaseList&)> format_case_text, save_case_function_info;
};

struct StatementInProgram {
  std::string program;
  int lines_in = 0;
};

namespace GF {

// Registers a wait of the running coroutine without suspending it. Null if `id` is switched off.
CaseRef case_(int id, Pattern pattern, CallSite from = std::source_location::current());

void wait1(const Pattern& pattern, CallSite from = std::source_location::current());
template <class... A>
void wait1(At<std::string_view> name, const A&... arguments) {
  wait1(Pattern::flat(name.value, std::span<const Value>(as_values(arguments...))), name.where);
}

// Suspends until one of the running coroutine's cases fires, and answers its number.
int wait_case(CallSite from = std::source_location::current());
// The same without handlers.
int wait_case_pure(CallSite from = std::source_location::current());

// Switches a case number off for the running coroutine, or all of them on again.
void uncase(int id);
void clearuncase();

// The last event. Every raise replaces it, so read it right after the wait.
ValueList event_info();
// One of its arguments, counted from 0.
Value event_argument(std::size_t index);
std::optional<std::string> event_name();
void setevent_info(EventRecord event);

WaitHooks& wait_hooks();

// The ordinary waits for an event, newest first.
CaseList get_listering(std::string_view event);
// The running coroutine's waits, by falling case number.
CaseList get_case_event();
std::size_t get_case_count();
// Everyone's waits for an event: the exclusive ones first, each kind from its oldest.
CaseList get_case(std::string_view event);
// Those of them that are the running coroutine's and whose condition holds without arguments.
CaseList get_curcase(std::string_view event);
bool IsMonoWaitEmpty();

// Where the running program stands; nothing outside a program.
std::optional<StatementInProgram> get_dialogue_debug_info(
    CallSite from = std::source_location::current());

}  // namespace GF

// Suspends the running coroutine until one of its waits fires, and answers that wait.
CaseRef suspend_for_case(CallSite from);

}  // namespace lanchuan
