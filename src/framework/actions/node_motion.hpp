// What programs and actions do to nodes over time. None of it waits: a caller that must see the
// end calls `wait_time` afterwards.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan::GF {

// From the present value to the target. Without a node or a component nothing happens.
void Tween(Property property, double milliseconds, const NodeRef& node, double target);
void TweenCom(std::string_view field, double milliseconds, const ComponentRef& component,
              double target);

// Jolts the node by up to `amplitude` pixels every 40 ms, and ends where it stood.
void shake(const NodeRef& node, double amplitude, double milliseconds);

// Removes the node from its parent when the running action ends or is removed.
void AddManageNode(const NodeRef& node);

}  // namespace lanchuan::GF
