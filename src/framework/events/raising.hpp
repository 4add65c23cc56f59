// Raising events for programs, and what stands on the way: the journal, key events and listeners.
//
// An event is queued and reaches its waits when the program tick comes to it: in the same tick if
// a program raised it, else in the next. If no wait matches it then, it is dropped.
#pragma once

#include "framework/events/matching.hpp"

namespace lanchuan {

// Raised at the start of every program tick.
inline constexpr std::string_view 等待下一帧 = "等待下一帧";
inline constexpr std::string_view 任务等待下一帧 = "任务等待下一帧";

// The events that came from outside the programs, for a framework save to replay.
struct EventJournal {
  bool isCollect = true;
  bool needLoadEventFile = false;
  // Each entry is the name and the arguments, with records written as their identifiers.
  std::vector<ValueList> mainThreadEventList;
};

namespace GF {

void trig_event_with(std::string_view name, Args arguments,
                     CallSite from = std::source_location::current());
template <class... A>
void trig_event(At<std::string_view> name, const A&... arguments) {
  trig_event_with(name.value, std::span<const Value>(as_values(arguments...)), name.where);
}

// The event being delivered goes to no further wait.
void event_stop(bool stop = true);

// While a key event is set, every other declared event of its group is dropped when raised.
void set_key_event(std::string_view declared_event);
void unset_key_event(std::string_view event);

// The program's function runs inside every matching raise that is made from a coroutine.
void addListener(std::string_view program, Pattern pattern);
void addListener(std::string_view program, std::string_view event);
void removeListener(std::string_view program, std::string_view event);

// Whether a queued event begins with exactly this name and these arguments.
bool find_event(std::string_view name, Args arguments = {});
void ClearEventQueue();
// The two events of every frame do not count.
bool IsEventQueueEmpty();

EventJournal& journal();

// Raises the event that a JSON array spells; `rpt_event` sends one to another project's game.
void remote_event(std::string_view text);
void rpt_event(std::string_view project, std::string_view name, Args arguments = {});

}  // namespace GF

// Sets the last event and runs the listeners' functions, as a raise does.
void call_listeners(const CaseList& listeners, CallSite from);

}  // namespace lanchuan
