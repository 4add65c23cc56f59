/*
 * Decides which waits and listeners an event reaches. collect_matches tests each candidate by its
 * name, then its arguments, then its condition, keeps one record per group and orders what is left
 * by priority. A record that passes gets the event in its `e`, where call_listeners and
 * finish_wait later find it.
 */
#include "framework/events/matching.hpp"

#include <algorithm>

#include "framework/coroutine/error_trap.hpp"

namespace lanchuan {
namespace {

std::string_view without_style_code(std::string_view text) {
  // Counted in bytes: `[03]ab` becomes `ab`, while `[003]ab` stays whole, since its fourth byte is
  // not `]`.
  return text.size() >= 4 && text[0] == '[' && text[3] == ']' ? text.substr(4) : text;
}

bool matches(const CaseRecord& record, const EventRecord& event) {
  if (parse_event(record.name).name != event.name) return false;
  // Only slots that both sides have are compared, so a pattern of {1, 2} matches an event of {1}.
  const std::size_t slots = std::min(record.arguments.size(), event.arguments.size());
  for (std::size_t i = 0; i < slots; ++i) {
    const Value& wanted = record.arguments[i];
    const Value& given = event.arguments[i];
    if (!wanted.is_nothing() && !given.is_nothing() && !argument_matches(wanted, given)) {
      return false;
    }
  }
  if (!record.cond) return true;
  // A condition runs on the scheduler's stack, where its failure would cost others their event.
  bool holds = false;
  GF::run_callback([&] { holds = record.cond(event.arguments); });
  return holds;
}

}  // namespace

Pattern Pattern::flat(std::string_view name, Args arguments) {
  Pattern pattern{.name = std::string(name), .arguments = arguments.copy(), .group = std::nullopt};
  const auto function = std::ranges::find_if(pattern.arguments, &Value::is_function);
  if (function != pattern.arguments.end()) {
    // The exchange leaves nothing in the function's slot, so {1, f, 3} becomes {1, nothing, 3}:
    // the slot accepts any value and the 3 keeps its place.
    pattern.cond = [test = std::exchange(*function, {})](Args given) {
      return test(given).is_true();
    };
  }
  return pattern;
}

TableRef Pattern::to_list() const {
  TableRef list = make_list({name});
  for (std::size_t i = 0; i < arguments.size(); ++i) list->raw_set(i + 2, arguments[i]);
  return list;
}

EventName parse_event(std::string_view text) {
  // Both results are views into `text` and last no longer than it does.
  const auto at = text.find('@');
  if (at == std::string_view::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

bool argument_matches(const Value& pattern, const Value& argument) {
  if (pattern == argument) return true;
  if (pattern.is_text() && argument.is_text()) {
    return without_style_code(pattern.as_text()) == without_style_code(argument.as_text());
  }
  if (!pattern.is_table() || !argument.is_table()) return false;
  const Value name = pattern["name"];
  return !name.is_nothing() && name == argument["name"];
}

CaseList collect_matches(const CaseList& candidates, const EventRef& event) {
  CaseList taken;
  for (const CaseRef& record : candidates) {
    if (!matches(*record, *event)) continue;
    if (record->group) {
      const auto rival = std::ranges::find(taken, record->group, &CaseRecord::group);
      if (rival != taken.end()) {
        if (record->prior <= (*rival)->prior) continue;
        taken.erase(rival);
      }
    }
    record->e = event;
    taken.push_back(record);
  }
  if (taken.size() > 1) {
    // Reversing first lets the stable sort keep later candidates ahead among equals: A(1), B(2),
    // C(2) becomes C, B, A.
    std::ranges::reverse(taken);
    std::ranges::stable_sort(taken, std::greater(), &CaseRecord::prior);
  }
  return taken;
}

}  // namespace lanchuan
