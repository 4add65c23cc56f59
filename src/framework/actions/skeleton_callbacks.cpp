#include "framework/actions/skeleton_callbacks.hpp"

#include <algorithm>

#include "framework/actions/actions.hpp"
#include "platform/effect/skeleton.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::GF {
namespace {

// In the node's `d`: by event name, the pair of an action's name and an animation's.
constexpr std::string_view bindings_field = "spine_cb";

// A name may be led by an identifier: "0x" and eight digits.
std::string_view bare(std::string_view name) {
  return name.starts_with("0x") ? name.substr(std::min<std::size_t>(10, name.size())) : name;
}

void start_bound_actions(Node& node, AnimationReport kind, const std::string& animation,
                         const std::string& event) {
  const Value bindings = node.d.is_table() ? node.d[bindings_field] : Value();
  if (!bindings.is_table()) return;
  // All are taken out before any starts, so that an action can bind its event anew.
  ValueList actions;
  for (const auto& [name, pair] : Table::Fields(bindings.as_table()->fields())) {
    if (pair[2] != bare(animation)) continue;
    if (kind == AnimationReport::event && name != bare(event)) continue;
    actions.push_back(pair[1]);
    bindings.set(name, Value());
  }
  const ValueList arguments =
      kind == AnimationReport::end ? ValueList{bare(animation)} : ValueList();
  for (const Value& action : actions) RunAction(action, arguments);
}

}  // namespace

void RegAnimCB(Node& node, std::string_view event, std::string_view animation,
               std::string_view action) {
  if (node.kind() != NodeKind::skeleton) return;
  effect_of<Skeleton>(node).set_callback(start_bound_actions);
  if (node.d.is_nothing()) node.d = Table::make();
  if (node.d[bindings_field].is_nothing()) node.d.set(bindings_field, Table::make());
  node.d[bindings_field].set(bare(event), make_list({action, bare(animation)}));
}

int PlayAnim(Node& node, std::string_view animation, bool loop, double time) {
  if (node.kind() != NodeKind::skeleton) return 0;
  return effect_of<Skeleton>(node).play(bare(animation), loop, time) ? 1 : 0;
}

}  // namespace lanchuan::GF
