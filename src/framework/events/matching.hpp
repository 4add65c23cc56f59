// Events, the waits for them, and the rules by which the one finds the other.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/calls/calls.hpp"
#include "framework/coroutine/coroutine.hpp"

namespace lanchuan {

struct EventRecord {
  std::string name;
  ValueList arguments;
};
using EventRef = std::shared_ptr<const EventRecord>;

using Condition = std::function<bool(Args arguments)>;

// What a wait or a listener is for.
struct Pattern {
  std::string name;
  ValueList arguments;  // nothing in a slot matches any value
  Condition cond;
  double prior = 0;
  // Of the matching waits of one group only one gets an event. An event's declaration replaces
  // the empty group by its own, which is usually none.
  std::optional<std::string> group = "";

  // The pattern of a name and loose arguments, in no group; the first function among them becomes
  // the condition.
  static Pattern flat(std::string_view name, Args arguments);

  // The name followed by the arguments, as handlers get it.
  TableRef to_list() const;
};

// One wait, or one listener.
struct CaseRecord final : Object, Pattern {
  explicit CaseRecord(Pattern pattern) : Pattern(std::move(pattern)) {}
  std::string_view type_name() const override { return "case"; }

  int id = 0;
  CoroutineRef co;
  bool mono = false;   // an exclusive wait: while one exists, its context serves nothing else
  std::string suffix;  // what followed "@" in the name given
  EventRef e;          // the event that it matched last
  RoutineRef cb;       // a listener's function
};
using CaseRef = std::shared_ptr<CaseRecord>;
using CaseList = std::vector<CaseRef>;

struct EventName {
  std::string_view name;
  std::string_view suffix;
};
// The text before and after the first "@".
EventName parse_event(std::string_view text);

// Equal values match, and so do two records of one name and two texts that differ only in a
// leading style code.
bool argument_matches(const Value& pattern, const Value& argument);

// The records that get the event, highest priority first. Among equals, the record that stands
// later in `candidates` comes first, while within a group the earlier one wins.
CaseList collect_matches(const CaseList& candidates, const EventRef& event);

}  // namespace lanchuan
