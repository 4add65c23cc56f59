/*
 * Each effect here passes keys of time and value to the engine's tweens and returns without
 * waiting; removing a node is left to the end of the running action.
 */
#include "framework/actions/node_motion.hpp"

#include "framework/actions/actions.hpp"
#include "framework/engine_access.hpp"
#include "framework/services/random_draw.hpp"
#include "platform/node/tweens.hpp"

namespace lanchuan::GF {

void Tween(Property property, double milliseconds, const NodeRef& node, double target) {
  if (!node) return;
  engine().tweens().start(*node, property, {{0, node->get(property)}, {milliseconds, target}});
}

void TweenCom(std::string_view field, double milliseconds, const ComponentRef& component,
              double target) {
  if (!component) return;
  engine().tweens().start(component, field,
                          {{0, component->read_field(field)}, {milliseconds, target}});
}

void shake(const NodeRef& node, double amplitude, double milliseconds) {
  if (!node || !(amplitude > 0)) return;
  const auto jolt = [&] { return static_cast<double>(Random(-amplitude, amplitude)); };
  std::vector<Key> xs, ys;
  // The last jolt comes at least 30 ms before the final key: 100 ms gives jolts at 0 and 40, and
  // 20 ms gives none.
  for (double time = 0; time <= milliseconds - 30; time += 40) {
    xs.push_back({time, node->x() + jolt()});
    ys.push_back({time, node->y() + jolt()});
  }
  xs.push_back({milliseconds, node->x()});
  ys.push_back({milliseconds, node->y()});
  engine().tweens().start(*node, Property::x, std::move(xs));
  engine().tweens().start(*node, Property::y, std::move(ys));
}

// The step captures its own reference to the node; outside an action it never runs.
void AddManageNode(const NodeRef& node) {
  if (node) at_action_end([node] { node->remove_from_parent(); });
}

}  // namespace lanchuan::GF
