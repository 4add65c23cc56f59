/*
 * Caches the variables of the frames for the length of one event and forwards the other reads to
 * rdaux. The first request for a level and event copies the variables into the debugger's state;
 * later ones get a reference to the same copy, which stays valid as the maps grow.
 */
#include "devtools/vesper/debugvm/environ.hpp"

#include "devtools/vesper/debugvm/rdaux/locals.hpp"
#include "devtools/vesper/debugvm/rdaux/upvalues.hpp"
#include "devtools/vesper/debugvm/steps.hpp"

namespace lanchuan::vesper {

std::string Environ::key(int level, std::optional<std::string_view> event) {
  // Level 1 at "call" gives "call:1", and without an event ":1". The event belongs in the key
  // because it changes which slots are kept.
  return std::string(event.value_or("")) + ":" + std::to_string(level);
}

const std::vector<LuaValue>& Environ::get_locals_array(int level,
                                                       std::optional<std::string_view> event) {
  const std::string at = key(level, event);
  const auto found = arrays_.find(at);
  if (found != arrays_.end()) return found->second;
  return arrays_[at] = rdaux::get_locals_array(state_, level, event);
}

const std::vector<rdaux::Variable>& Environ::get_locals_dict(
    int level, std::optional<std::string_view> event) {
  const std::string at = key(level, event);
  const auto found = dicts_.find(at);
  if (found != dicts_.end()) return found->second;
  return dicts_[at] = rdaux::get_locals_dict(state_, level, event);
}

std::vector<rdaux::Variable> Environ::get_upvalues_dict(int level) const {
  return rdaux::get_upvalues_dict(state_, level);
}

Step Environ::get_step(std::optional<std::string_view> event) const {
  return rdaux::get_step(event);
}

std::optional<StackEntry> Environ::get_stack(int level) const { return rdaux::get_stack(level); }

std::vector<StackEntry> Environ::get_stacks() const { return rdaux::get_stacks(); }

void Environ::require_mask(std::string_view letters) {
  // Without a handler name or a needs table there is nowhere to record, and the letters are
  // dropped.
  if (handler_.empty() || !needs_) return;
  (*needs_)[handler_] = std::string(letters);
}

}  // namespace lanchuan::vesper
