/*
 * Takes an event from its raiser to the queue of the program context. trig_event_with first
 * journals what comes from outside the programs, then drops what a key event shuts out, and hands
 * the rest to srED, running at once the listeners that it gets back. Events that arrive as JSON
 * text take the same path through remote_event. The journal and the count of raises are shared
 * through state<Raising>, while key events, the queue and the last event belong to srED.
 */
#include "framework/events/raising.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "framework/actions/actions.hpp"
#include "framework/events/declarations.hpp"
#include "framework/events/event_context.hpp"
#include "framework/runtime.hpp"
#include "platform/value/json.hpp"

namespace lanchuan {
namespace {

// These stay out of the journal but still count towards the next collection.
constexpr std::string_view never_journalled[] = {"saved", "extrasaved", "系统_计数式战斗前存档请求",
                                                 "作弊指令"};
constexpr int raises_between_collections = 30;

struct Raising {
  EventJournal journal;
  int count = 0;
};

bool comes_every_frame(std::string_view name) {
  return name == 等待下一帧 || name == 任务等待下一帧;
}

ValueList journal_entry(std::string_view name, Args arguments) {
  ValueList entry{name};
  for (const Value& argument : arguments) {
    // A table with both a name and a root is journalled as its name alone; other values go in as
    // they are.
    const bool is_record =
        argument.is_table() && !argument["name"].is_nothing() && !argument["root"].is_nothing();
    entry.push_back(is_record ? argument["name"] : argument);
  }
  return entry;
}

void note_outside_event(Raising& raising, std::string_view name, Args arguments) {
  // With isCollect off, raises are not counted either, so they bring no collection nearer.
  if (!raising.journal.isCollect) return;
  ++raising.count;
  if (raising.journal.needLoadEventFile && !std::ranges::count(never_journalled, name)) {
    raising.journal.mainThreadEventList.push_back(journal_entry(name, arguments));
  }
}

bool is_shut_out_by_key_event(std::string_view name) {
  const auto& key_events = GF::srED().key_event;
  const EventDeclaration* declared = key_events.empty() ? nullptr : find_event_declaration(name);
  // With `a` of group g as the key event, `b` of g is shut out, while `a` itself, events of other
  // groups and undeclared ones pass. Two key events of one group shut each other out.
  return declared && std::ranges::any_of(key_events, [&](const auto& key) {
           return key.second == declared->def_group && key.first != name;
         });
}

}  // namespace

void call_listeners(const CaseList& listeners, CallSite from) {
  if (listeners.empty()) return;
  // A listener that raises the same event again moves the records' `e` on.
  const EventRef event = listeners.front()->e;
  for (const CaseRef& listener : listeners) {
    // Set again for each listener, since the one before may have raised events of its own.
    GF::srED().info = {event, true};
    listener->cb->run(event->arguments, from);
  }
}

namespace GF {

void trig_event_with(std::string_view name, Args arguments, CallSite from) {
  const FrameScope frame("trig_event", arguments, from);
  Raising& raising = state<Raising>();
  const bool in_coroutine = co::running() != nullptr;
  // Comes before the key event test, so an event that is then dropped is journalled all the same.
  // A raise from an action's coroutine counts as one from outside.
  if (!comes_every_frame(name) && (!in_coroutine || running_co_is_action())) {
    note_outside_event(raising, name, arguments);
  }
  if (is_shut_out_by_key_event(name)) return;

  // The queue can hold the event past this call, so it gets its own name and arguments.
  const auto event =
      std::make_shared<EventRecord>(EventRecord{std::string(name), arguments.copy()});
  srED().info = {event, false};
  call_listeners(srED().trig_event(event, in_coroutine), from);

  // With a limit of 30, the 31st counted raise starts a collection and the count begins again.
  if (raising.count > raises_between_collections) {
    raising.count = 0;
    Table::collect_cycles();
  }
}

void event_stop(bool stop) { srED().stop = stop; }

void set_key_event(std::string_view declared_event) {
  // The declaration supplies the group to be guarded, so an undeclared name cannot serve as a key
  // event.
  const EventDeclaration* declared = find_event_declaration(declared_event);
  if (!declared) throw ScriptError(fmt::format("the event {} is not declared", declared_event));
  srED().key_event[std::string(declared_event)] = declared->def_group;
}

void unset_key_event(std::string_view event) { srED().key_event.erase(std::string(event)); }

void addListener(std::string_view program, Pattern pattern) {
  // An unknown program name adds no listener and raises no error.
  const RoutineRef function = api().find(program);
  if (!function) return;
  // Listeners are in a group only if they name one.
  if (pattern.group == "") pattern.group.reset();
  // Had the empty group stayed, collect_matches would treat it as a group like any other, and of
  // the matching listeners that name none only one would run.
  const auto listener = std::make_shared<CaseRecord>(std::move(pattern));
  listener->cb = function;
  srED().add_callback(listener);
}

void addListener(std::string_view program, std::string_view event) {
  addListener(program, Pattern::flat(event, {}));
}

void removeListener(std::string_view program, std::string_view event) {
  srED().remove_callback(program, event);
}

bool find_event(std::string_view name, Args arguments) {
  return std::ranges::any_of(srED().queue(), [&](const EventRef& event) {
    if (event->name != name) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      // This is plain equality, unlike argument_matches: a nothing is no wildcard here, and style
      // codes count.
      if (arguments[i] != Args(event->arguments)[i]) return false;
    }
    return true;
  });
}

void ClearEventQueue() { srED().clear_event_queue(); }

bool IsEventQueueEmpty() {
  return std::ranges::all_of(srED().queue(), comes_every_frame, &EventRecord::name);
}

EventJournal& journal() { return state<Raising>().journal; }

void remote_event(std::string_view text) {
  print({"recv", text});
  const std::optional<Value> list = from_json(text);
  if (!list || !list->is_table() || !(*list)[1].is_text()) {
    throw ScriptError("a remote event must be a JSON array that begins with its name");
  }
  // By its keys and not its length, since a null among the arguments keeps its place.
  ValueList arguments;
  // Position 2 is argument 0, and resize fills the gaps with nothing: ["e", 5, null, 7] has fields
  // at 1, 2 and 4, which give {5, nothing, 7}. The fields must come in rising order, since a lower
  // position would cut off arguments already added.
  for (const auto& [position, argument] : list->as_table()->fields()) {
    if (position == 1) continue;
    arguments.resize(position.as<std::size_t>() - 2);
    arguments.push_back(argument);
  }
  trig_event_with((*list)[1].as_text(), arguments);
}

void rpt_event(std::string_view project, std::string_view name, Args arguments) {
  if (!host().call_project) throw ScriptError("there is no other project to send an event to");
  // Spells the array that remote_event reads: the name `e` with 1 and 2 becomes ["e",1,2].
  std::string text = "[" + to_json(name);
  for (const Value& argument : arguments) text += "," + to_json(argument);
  host().call_project(project, "remote_event", text + "]");
}

}  // namespace GF
}  // namespace lanchuan
