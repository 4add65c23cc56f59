#include "devtools/vesper/common/behavior.hpp"

#include <algorithm>

namespace lanchuan::vesper {
namespace {

template <class Shunt>
const Shunt* if_matches(const std::optional<Shunt>& shunt, const Step& step) {
  return shunt && shunt->match(step) ? &*shunt : nullptr;
}

template <class Shunt>
const Shunt* first_match(const std::vector<Shunt>& shunts, const Step& step) {
  const auto found =
      std::find_if(shunts.begin(), shunts.end(), [&](const Shunt& s) { return s.match(step); });
  return found == shunts.end() ? nullptr : &*found;
}

template <class Shunt>
std::optional<Shunt> made_from(const Value& props) {
  return props.is_nothing() ? std::nullopt : std::optional<Shunt>(props);
}

template <class Shunt>
std::vector<Shunt> all_made_from(const ValueList& records) {
  return {records.begin(), records.end()};
}

}  // namespace

const Situation* Behavior::match_skip_situation(const Step& step) const {
  return if_matches(skip_situation, step);
}
const Trapper* Behavior::match_pause_trapper(const Step& step) const {
  return if_matches(pause_trapper, step);
}
const Pace* Behavior::match_pause_pace(const Step& step) const {
  return if_matches(pause_pace, step);
}
const Blackbox* Behavior::match_skip_blackbox(const Step& step) const {
  return first_match(skip_blackboxes, step);
}
const Breakpoint* Behavior::match_pause_breakpoint(const Step& step) const {
  return first_match(pause_breakpoints, step);
}

void Behavior::set_skip_situation(const Value& props) {
  skip_situation = made_from<Situation>(props);
}
void Behavior::set_pause_trapper(const Value& props) { pause_trapper = made_from<Trapper>(props); }
void Behavior::set_pause_pace(const Value& props) { pause_pace = made_from<Pace>(props); }
void Behavior::set_skip_blackboxes(const ValueList& records) {
  skip_blackboxes = all_made_from<Blackbox>(records);
}
void Behavior::set_pause_breakpoints(const ValueList& records) {
  pause_breakpoints = all_made_from<Breakpoint>(records);
}

void Behavior::insert_pause_breakpoint(const Value& props, std::size_t position) {
  const std::size_t index = std::min(position == 0 ? 0 : position - 1, pause_breakpoints.size());
  pause_breakpoints.insert(pause_breakpoints.begin() + static_cast<std::ptrdiff_t>(index),
                           Breakpoint(props));
}

void Behavior::execute_pause(Value stacks) {
  pausing_stacks = std::move(stacks);
  pause_pace.reset();
}

void Behavior::execute_resume() { pausing_stacks = Value(); }

void Behavior::trace_step(const Step& step) {
  if (pause_pace) pause_pace->trace(step);
}

std::string Behavior::to_string() const {
  std::string text = "<Behavior>\n";
  const auto line = [&](const std::string& shunt) { text += "    " + shunt + "\n"; };
  if (skip_situation) line(skip_situation->to_string());
  for (const Blackbox& blackbox : skip_blackboxes) line(blackbox.to_string());
  for (const Breakpoint& breakpoint : pause_breakpoints) line(breakpoint.to_string());
  if (pause_trapper) line(pause_trapper->to_string());
  if (pause_pace) line(pause_pace->to_string());
  return text + "</Behavior>";
}

}  // namespace lanchuan::vesper
